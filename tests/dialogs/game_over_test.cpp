#include "dialog_fixture.h"

#include "dialogs/side_window_designs.h"
#include "platform/files.h"
#include "scores/high_score_table.h"
#include "scores/score_text.h"
#include "screen/main_window_design.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace quorble {
namespace {

using testing::RecordedEvent;
using testing::RecordingWindow;
using Lines = std::vector<std::string>;

const std::string DefaultName = Gbk("Velmora品牌");

const Lines Default = {"0000870Pellox", "0000640Pellox", "0000500Pellox", "0000320Pellox", "0000210Pellox",
                       "0000170Pellox", "0000135Pellox", "0000100Pellox", "0000055Pellox", "0000020Pellox"};

Lines Entries(const HighScoreTable& table)
{
    Lines entries;
    for (int place = 1; place <= HighScoreCount; ++place)
        entries.push_back(table[place]);
    return entries;
}

// The default table with `entry` entered at `place`.
Lines DefaultWith(int place, const std::string& entry)
{
    Lines entries = Default;
    entries.insert(entries.begin() + (place - 1), entry);
    entries.pop_back();
    return entries;
}

class GameOverTest : public DialogTest {
public:
    GameOverTest()
    {
        CloseWith(SideWindows::GameOver, SideControls::OkButton);
        CloseWith(SideWindows::HallOfFame, SideControls::CloseButton);
    }

    // The name entry: the user sets the box (unless there is nothing to
    // type) and presses `button`.
    void NameWith(std::optional<std::string> typed, const char* button = SideControls::OkButton)
    {
        WhenOpened(SideWindows::NameEntry, [typed, button](RecordingWindow& window) {
            if (typed)
                window.SetText(SideControls::NameBox, *typed);
            window.Click(button);
        });
    }

    std::string ScoreFile() const
    {
        const std::optional<ByteVector> bytes = ReadFileBytes(game_.state.scoreFilePath);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(no file)";
    }

    std::vector<std::string> OpenedWindows() const
    {
        Lines opened;
        for (const RecordedEvent& event : platform_.Events(RecordedEvent::Kind::WindowOpened))
            opened.push_back(event.window);
        return opened;
    }
};

// Final scores against the default table: a new score goes below an older
// equal one, and a score equal to the tenth place's enters nowhere.
struct RankCase {
    int score;
    int place; // 0: no record
};

class RankingTest : public GameOverTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankingTest, RecordsAskForANameAndShowTheHallOfFameOthersShowTheGameOverWindow)
{
    const RankCase& c = GetParam();
    NameWith(std::nullopt);
    EndGame(c.score);
    if (c.place == 0) {
        EXPECT_EQ(Trace().front(), "Sound gameOver");
        EXPECT_EQ(OpenedWindows(), (Lines{SideWindows::GameOver}));
        EXPECT_EQ(Entries(game_.state.highScores), Default);
    } else {
        EXPECT_EQ(Trace().front(), "Sound record");
        EXPECT_EQ(OpenedWindows(), (Lines{SideWindows::NameEntry, SideWindows::HallOfFame}));
        EXPECT_EQ(Entries(game_.state.highScores), DefaultWith(c.place, PadScore(c.score) + DefaultName));
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultTable, RankingTest,
                         ::testing::Values(RankCase{20, 0}, RankCase{0, 0}, RankCase{21, 10}, RankCase{870, 2},
                                           RankCase{871, 1}, RankCase{9'999'999, 1}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(GameOverTest, AnEmptyPlaceTakesAnyScore)
{
    game_.state.highScores[6] = "";
    game_.state.highScores[10] = "";
    NameWith("Zero");
    EndGame(0);
    EXPECT_EQ(Entries(game_.state.highScores),
              (Lines{"0000870Pellox", "0000640Pellox", "0000500Pellox", "0000320Pellox", "0000210Pellox",
                     "0000000Zero", "", "0000135Pellox", "0000100Pellox", "0000055Pellox"}));
}

TEST_F(GameOverTest, TheHallOfFameShowsTheNewTableAtOnce)
{
    std::vector<std::string> names, scores;
    WhenOpened(SideWindows::HallOfFame, [&](RecordingWindow& window) {
        for (int i = 1; i <= 10; ++i) {
            names.push_back(window.Caption("标签荣誉榜高分名" + std::to_string(i)));
            scores.push_back(window.Caption("标签荣誉榜最高分" + std::to_string(i)));
        }
        window.Click(SideControls::CloseButton);
    });
    NameWith("Ann");
    EndGame(501);
    EXPECT_EQ(names, (Lines{"Pellox", "Pellox", "Ann", "Pellox", "Pellox", "Pellox", "Pellox", "Pellox", "Pellox",
                            "Pellox"}));
    EXPECT_EQ(scores, (Lines{"0 0 0 0 8 7 0", "0 0 0 0 6 4 0", "0 0 0 0 5 0 1", "0 0 0 0 5 0 0", "0 0 0 0 3 2 0",
                             "0 0 0 0 2 1 0", "0 0 0 0 1 7 0", "0 0 0 0 1 3 5", "0 0 0 0 1 0 0", "0 0 0 0 0 5 5"}));
}

// What the player leaves in the name box, and which button accepts it.
struct NameCase {
    const char* label;
    std::optional<std::string> typed; // none: the box as it opened
    const char* button;
    std::string entryName;
};

class NameBoxTest : public GameOverTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameBoxTest, StoresTheNameAsTypedOrTheDefaultForAnEmptyBox)
{
    const NameCase& c = GetParam();
    NameWith(c.typed, c.button);
    EndGame(871);
    EXPECT_EQ(game_.state.highScores[1], "0000871" + c.entryName);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfLeavingIt, NameBoxTest,
    ::testing::Values(NameCase{"LeftAsOpened", std::nullopt, SideControls::OkButton, DefaultName},
                      NameCase{"Emptied", "", SideControls::OkButton, DefaultName},
                      NameCase{"EmptiedThenClosed", "", SideControls::CloseButton, DefaultName},
                      NameCase{"Blanks", "   ", SideControls::OkButton, "   "},
                      NameCase{"TypedThenClosed", Gbk("李雷 Lee "), SideControls::CloseButton, Gbk("李雷 Lee ")},
                      // A line break would split the score file's line.
                      NameCase{"LineBreaks", "Ann\r\nBob\n", SideControls::OkButton, "AnnBob"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GameOverTest, TheScoreFileHoldsTheNewTableAsTenLines)
{
    NameWith("Bo");
    EndGame(21);
    EXPECT_EQ(ScoreFile(), "0000870Pellox\r\n0000640Pellox\r\n0000500Pellox\r\n0000320Pellox\r\n0000210Pellox\r\n"
                           "0000170Pellox\r\n0000135Pellox\r\n0000100Pellox\r\n0000055Pellox\r\n0000021Bo\r\n");
}

TEST_F(GameOverTest, AGameWithoutARecordLeavesTheScoreFileAlone)
{
    std::filesystem::remove(game_.state.scoreFilePath);
    EndGame(20);
    EXPECT_EQ(ScoreFile(), "(no file)");
}

// The second record ranks against the table as the first left it. A name
// window closed without either button keeps the name accepted last, or no
// name at all before the first.
TEST_F(GameOverTest, TwoRecordsInOneRun)
{
    const auto closedOtherwise = [](RecordingWindow&) {}; // the platform closes it
    WhenOpened(SideWindows::NameEntry, closedOtherwise);
    EndGame(871);
    EXPECT_EQ(game_.state.highScores[1], "0000871");
    EXPECT_FALSE(game_.state.playerName);

    NameWith("Ann");
    EndGame(871);
    EXPECT_EQ(game_.state.highScores[2], "0000871Ann");

    WhenOpened(SideWindows::NameEntry, closedOtherwise);
    EndGame(900);
    EXPECT_EQ(Entries(game_.state.highScores),
              (Lines{"0000900Ann", "0000871", "0000871Ann", "0000870Pellox", "0000640Pellox", "0000500Pellox",
                     "0000320Pellox", "0000210Pellox", "0000170Pellox", "0000135Pellox"}));
    EXPECT_EQ(ScoreFile(), "0000900Ann\r\n0000871\r\n0000871Ann\r\n0000870Pellox\r\n0000640Pellox\r\n"
                           "0000500Pellox\r\n0000320Pellox\r\n0000210Pellox\r\n0000170Pellox\r\n0000135Pellox\r\n");
}

// Either way the board's timer stops before a window opens, and the new
// game that follows starts silently with fresh next balls.
TEST_F(GameOverTest, EitherBranchStopsTheTimerAndEndsInASilentNewGame)
{
    NameWith("Ann");
    for (int score : {0, 871}) {
        SCOPED_TRACE(score);
        main_.SetInterval(MainControls::SelectionTimer, 180);
        platform_.ClearLog();

        EndGame(score);

        const auto& log = platform_.Log();
        auto stopped = std::find_if(log.begin(), log.end(), [](const RecordedEvent& e) {
            return e.kind == RecordedEvent::Kind::IntervalSet && e.number == 0;
        });
        auto firstOpened = std::find_if(log.begin(), log.end(), [](const RecordedEvent& e) {
            return e.kind == RecordedEvent::Kind::WindowOpened;
        });
        EXPECT_LT(stopped, firstOpened);
        auto lastClosed = std::find_if(log.rbegin(), log.rend(), [](const RecordedEvent& e) {
            return e.kind == RecordedEvent::Kind::WindowClosed;
        });
        const bool soundAfterwards = std::any_of(log.rbegin(), lastClosed, [](const RecordedEvent& e) {
            return e.kind == RecordedEvent::Kind::SoundStarted;
        });
        EXPECT_FALSE(soundAfterwards);
        EXPECT_EQ(game_.state.nextBalls.size(), 3u);
        EXPECT_EQ(game_.state.score, 0);
        EXPECT_EQ(main_.Caption(MainControls::Score), "0 0 0 0 0 0 0");
    }
}

// The record cannot reach the disk: it stays in the table for the rest of
// the run, and the player is told where and why before the hall of fame.
TEST_F(GameOverTest, AFailedSaveIsToldAndTheRecordKept)
{
    game_.state.scoreFilePath = (dir_ / "missing-directory" / "pellox.ini").string();
    NameWith("Ann");
    EndGame(871);
    EXPECT_EQ(game_.state.highScores[1], "0000871Ann");
    const auto notices = platform_.Events(RecordedEvent::Kind::NoticeShown);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].window, "MainWindow");
    EXPECT_NE(notices[0].detail.find(game_.state.scoreFilePath), std::string::npos) << notices[0].detail;
    EXPECT_NE(notices[0].detail.find("No such file or directory"), std::string::npos) << notices[0].detail;
    const Lines trace = Trace();
    auto notice = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
        return line.starts_with("NoticeShown");
    });
    ASSERT_NE(notice, trace.end());
    EXPECT_EQ(*(notice - 1), "WindowClosed NameEntryWindow");
    EXPECT_EQ(*(notice + 1), "WindowOpened HallOfFameWindow");
}

// Root, as the game is started by its own set-up, may write any file. A
// table that grants no one write permission is kept all the same, and the
// player is told; a table that its owner may write is saved as usual.
struct RootSaveCase {
    const char* name;
    mode_t mode;
    bool saved;
};

class RootSavesTheTable : public GameOverTest, public ::testing::WithParamInterface<RootSaveCase> {};

TEST_P(RootSavesTheTable, OnlyWhenSomeoneMayWriteIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    const RootSaveCase& c = GetParam();
    const std::string before = ScoreFile();
    ASSERT_EQ(::chown(game_.state.scoreFilePath.c_str(), 4242, 4242), 0);
    ASSERT_EQ(::chmod(game_.state.scoreFilePath.c_str(), c.mode), 0);
    NameWith("Ann");
    EndGame(871);

    EXPECT_EQ(game_.state.highScores[1], "0000871Ann");
    const auto notices = platform_.Events(RecordedEvent::Kind::NoticeShown);
    if (c.saved) {
        EXPECT_EQ(ScoreFile().substr(0, 12), "0000871Ann\r\n");
        EXPECT_TRUE(notices.empty());
    } else {
        EXPECT_EQ(ScoreFile(), before);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].detail.find("read-only for every user"), std::string::npos) << notices[0].detail;
    }
}

INSTANTIATE_TEST_SUITE_P(GameOver, RootSavesTheTable,
                         ::testing::Values(RootSaveCase{"TableNoOneMayWrite", 0444, false},
                                           RootSaveCase{"TableOfAnotherUser", 0644, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameOverTest, AFileThatCouldNotBeReadAtStartIsNeverWrittenOver)
{
    const std::string unreadable = "a hall of fame we could not read";
    std::ofstream(game_.state.scoreFilePath, std::ios::binary) << unreadable;
    game_.keepScoreFile = true;
    NameWith("Ann");
    EndGame(871);
    EXPECT_EQ(game_.state.highScores[1], "0000871Ann");
    std::ifstream file(game_.state.scoreFilePath, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), unreadable);
    const auto notices = platform_.Events(RecordedEvent::Kind::NoticeShown);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].detail.find(game_.state.scoreFilePath), std::string::npos) << notices[0].detail;
}

// Without its own folder the program has no score file to save to: the
// record is kept for the run and the player is told why, and no file, the
// one of an earlier start included, is written.
TEST_F(GameOverTest, ARecordOfAProgramThatCannotTellItsFolderIsToldAndKept)
{
    const std::string before = ScoreFile();
    game_.programDir.reset();
    NameWith("Ann");
    EndGame(871);
    EXPECT_EQ(game_.state.highScores[1], "0000871Ann");
    EXPECT_EQ(ScoreFile(), before);
    const auto notices = platform_.Events(RecordedEvent::Kind::NoticeShown);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].detail.find("cannot tell which folder it was started from"), std::string::npos)
        << notices[0].detail;
}

} // namespace
} // namespace quorble
