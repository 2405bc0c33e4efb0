/*
 * Checks that CellList counts from 1 at its front, grows at either end and shifts later entries
 * down on removal, and that an index below 1 exits with run-time error 4 and one past the end with
 * error 1.
 */
#include "game/cell_list.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace quorble {
namespace {

TEST(CellListTest, EntryOneIsTheFront)
{
    CellList list;
    list.append(20);
    list.prepend(10);
    list.append(30);
    list.appendAll(CellList{40, 50});
    EXPECT_EQ(list, (CellList{10, 20, 30, 40, 50}));
    EXPECT_EQ(list[1], 10);
    EXPECT_EQ(list[5], 50);
    // After the second entry goes, 50 is fourth, so the next removal takes 50, not 40.
    list.removeAt(2);
    list.removeAt(4);
    EXPECT_EQ(list, (CellList{10, 30, 40}));
}

TEST(CellListDeathTest, IndexBelowOneOrPastTheEndIsARunTimeError)
{
    const CellList list{7, 8, 9};
    const CellList none;
    EXPECT_EXIT((void)list[0], testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 4");
    EXPECT_EXIT((void)list[-1], testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 4");
    EXPECT_EXIT((void)list[4], testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 1");
    EXPECT_EXIT((void)none[1], testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 1");
    CellList copy = list;
    EXPECT_EXIT(copy.removeAt(4), testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 1");
}

} // namespace
} // namespace quorble
