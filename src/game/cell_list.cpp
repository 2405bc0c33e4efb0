/*
 * Entry i of the 1-based list sits at deque position i - 1, and each indexed access goes through
 * CheckListIndex before the deque is touched.
 */
#include "cell_list.h"

#include "platform/runtime_error.h"

namespace quorble {

int CellList::operator[](int index) const
{
    CheckListIndex(index, count(), "CellList");
    return cells_[static_cast<size_t>(index - 1)];
}

void CellList::removeAt(int index)
{
    CheckListIndex(index, count(), "CellList");
    cells_.erase(cells_.begin() + (index - 1));
}

void CellList::appendAll(const CellList& other)
{
    cells_.insert(cells_.end(), other.cells_.begin(), other.cells_.end());
}

} // namespace quorble
