#pragma once
#include <deque>
#include <initializer_list>

namespace quorble {

// A growable 1-based list of cell numbers: a path from start to target, the
// search queue, the cells of found lines, the empty cells of a placement.
// Entry 1 is the front. Every access by index checks it (see
// CheckListIndex).
class CellList {
public:
    CellList() = default;
    CellList(std::initializer_list<int> cells) : cells_(cells) {}

    int count() const { return static_cast<int>(cells_.size()); }
    bool empty() const { return cells_.empty(); }

    int operator[](int index) const;

    void append(int cell) { cells_.push_back(cell); }
    void prepend(int cell) { cells_.push_front(cell); }
    void appendAll(const CellList& other);
    // Takes entry index out; the entries after it move up by one.
    void removeAt(int index);
    void clear() { cells_.clear(); }

    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    bool operator==(const CellList&) const = default;

private:
    std::deque<int> cells_;
};

} // namespace quorble
