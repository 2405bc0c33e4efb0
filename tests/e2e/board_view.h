#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorble::xdrive {

// Colours of a ball as read off the screen; the numbers are the game's
// ball kinds, so a board read back can be printed and compared as the
// game would store it.
enum class Look {
    Empty = 0,
    Wildcard = 1,
    Red = 2,
    Blue = 3,
    Yellow = 4,
    Green = 5,
    Magenta = 6,
    Orange = 7,
    Cyan = 8,
    Unknown = 9, // covered, but by nothing we recognise (a frame of an animation)
};

// The 9 x 9 board as the screen shows it: cells numbered 1 (top left) to
// 81 (bottom right) row by row, each empty or holding a ball of one look.
class BoardView {
public:
    static constexpr int Side = 9;
    static constexpr int Cells = Side * Side;

    BoardView() { looks_.fill(Look::Empty); }

    Look at(int cell) const { return looks_[static_cast<size_t>(cell - 1)]; }
    void set(int cell, Look look) { looks_[static_cast<size_t>(cell - 1)] = look; }
    bool isEmpty(int cell) const { return at(cell) == Look::Empty; }

    std::vector<int> ballCells() const;
    // Empty cells that a ball at `from` can travel to by horizontal and
    // vertical steps over empty cells.
    std::vector<int> reachableFrom(int from) const;
    // The longest run of one colour through `to` in a row, column or
    // diagonal, if the ball at `from` were moved there.
    int lineLengthAfterMove(int from, int to) const;

    // Nine lines of nine characters: '.' empty, '1'..'8' the kind, '?' unknown.
    std::string text() const;
    bool operator==(const BoardView&) const = default;

private:
    std::array<Look, Cells> looks_;
};

} // namespace quorble::xdrive
