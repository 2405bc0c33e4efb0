/*
 * Checks high-score entry text: a seven-digit zero-padded score followed by the name's raw bytes.
 * MakeEntry builds an entry, EntryName and EntryScore split it, FindRecordPlace ranks a padded
 * score against places 1 to 10, and InsertRecord shifts lower entries down. A place outside that
 * range ends the process with a run-time error exit code.
 */
#include "scores/high_score_table.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "scores/score_text.h"

namespace quorble {
namespace {

// Two GBK characters, four bytes: the second byte of each is above 0x7F.
const std::string TwoCharacterName = "\xC5\xE5\xC0\xFB";

TEST(HighScoreEntryTest, NameFollowsTheSeventhByteAndScoreIsTheLeadingDigits)
{
    struct Case {
        std::string entry;
        std::string name;
        int score;
    };
    // The name is everything after byte seven. The score comes from the leading digits only, so
    // "12ab345Name" gives 12 and an empty entry gives 0.
    const Case cases[] = {
        {"0000870Pellox", "Pellox", 870},
        {"0000870", "", 870},
        {"0000870" + TwoCharacterName, TwoCharacterName, 870},
        {"9999999 a b ", " a b ", 9'999'999},
        {"", "", 0},
        {"00012", "", 12},
        {"12ab345Name", "Name", 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EntryName(c.entry), c.name) << c.entry;
        EXPECT_EQ(EntryScore(c.entry), c.score) << c.entry;
    }
}

TEST(HighScoreEntryTest, NameLosesLineBreaksSoTheEntryStaysOneLine)
{
    // CR and LF are dropped wherever they stand in the name.
    EXPECT_EQ(MakeEntry(150, "Ann\r\nB\rC\nD"), "0000150AnnBCD");
    EXPECT_EQ(MakeEntry(20, TwoCharacterName), "0000020" + TwoCharacterName);
    // A score above seven digits is capped at 9999999.
    EXPECT_EQ(MakeEntry(10'000'000, "Max"), "9999999Max");
}

TEST(HighScoreTableTest, DefaultsRunFrom870DownTo20)
{
    const HighScoreTable table = DefaultHighScores();
    const int scores[] = {870, 640, 500, 320, 210, 170, 135, 100, 55, 20};
    for (int place = 1; place <= HighScoreCount; ++place) {
        EXPECT_EQ(EntryScore(table[place]), scores[place - 1]);
        EXPECT_EQ(EntryName(table[place]), "Pellox");
    }
    EXPECT_EQ(table[1], "0000870Pellox");
}

TEST(HighScoreTableTest, RecordPlaceIsBelowEveryEntryOfEqualScore)
{
    const HighScoreTable table = DefaultHighScores();
    // Each pair is {score, expected place}. A tie goes below the equal entry, so 870 gets place 2
    // and 20 gets place 0, meaning no place, while 21 beats the tenth-place 20 and gets place 10.
    const std::pair<int, int> cases[] = {
        {0, 0}, {20, 0}, {21, 10}, {56, 9}, {640, 3}, {870, 2}, {871, 1}, {MaxScore, 1},
    };
    for (auto [score, place] : cases)
        EXPECT_EQ(FindRecordPlace(table, PadScore(score)), place) << score;
}

TEST(HighScoreTableTest, PlaceWithNoTextRanksBelowEveryScore)
{
    HighScoreTable table = DefaultHighScores();
    // Text-less place 7 ranks below even score 0. In a default-constructed table every place is
    // empty, so 0 takes place 1.
    table[7] = "";
    EXPECT_EQ(FindRecordPlace(table, PadScore(0)), 7);
    EXPECT_EQ(FindRecordPlace(table, PadScore(600)), 3);
    EXPECT_EQ(FindRecordPlace(HighScoreTable(), PadScore(0)), 1);
}

TEST(HighScoreTableTest, BytesCompareAsUnsignedValues)
{
    // A damaged entry starting with a byte above 0x7F outranks every score:
    // unsigned, 0xB0 is above every digit.
    HighScoreTable table = DefaultHighScores();
    // Compared as unsigned, 0xB0 is above '9', so even MaxScore only reaches place 2.
    table[1] = "\xB0\xA1xxxxx";
    EXPECT_EQ(FindRecordPlace(table, PadScore(MaxScore)), 2);
}

TEST(HighScoreTableTest, RecordPushesTheRestDownAndTheTenthOut)
{
    HighScoreTable table = DefaultHighScores();
    InsertRecord(table, 10, MakeEntry(21, "Ann"));
    EXPECT_EQ(table[9], "0000055Pellox");
    EXPECT_EQ(table[10], "0000021Ann");

    // 870 ties first place and lands second. Ann, inserted tenth above, is pushed out and 55 moves
    // back to tenth.
    InsertRecord(table, FindRecordPlace(table, PadScore(870)), MakeEntry(870, "Bob"));
    EXPECT_EQ(table[1], "0000870Pellox");
    EXPECT_EQ(table[2], "0000870Bob");
    EXPECT_EQ(table[3], "0000640Pellox");
    EXPECT_EQ(table[10], "0000055Pellox");
}

TEST(HighScoreTableDeathTest, PlaceOutsideOneToTenIsARunTimeError)
{
    HighScoreTable table;
    // Place 0 and insertion at place 11 end the process with different run-time error numbers, 4
    // and 1.
    EXPECT_EXIT((void)table[0], testing::ExitedWithCode(RuntimeErrorExitCode), "run-time error 4");
    EXPECT_EXIT(InsertRecord(table, 11, "0000001"), testing::ExitedWithCode(RuntimeErrorExitCode),
                "run-time error 1");
}

} // namespace
} // namespace quorble
