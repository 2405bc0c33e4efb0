// Whole games of both editions, played on the recording platform by a
// player who clicks at random (on balls, empty cells and beside the board)
// and who also seeks lines, until the board fills up and the end of the
// game runs: the name entry or the game-over window, the hall of fame, a
// new game. After every click the rules are checked from the outside, with
// a line finder, a path search and a hall of fame of the test's own:
// - every cell holds a kind from 0 to 8;
// - the score is the sum of the points of the lines seen vanishing;
// - no line of five is left on the board once a click has been handled;
// - a move goes along a shortest path, and one that completes no line
//   brings exactly BallsPerTurn new balls, unless the board fills up;
// - the game ends exactly when the board is full;
// - after every record the score file holds the ten entries it should,
//   each one line ended by CR LF.
//
// Each game has a seed of its own, taken from its number, for the game's
// random numbers and the player's choices alike, so a run is the same every
// time and a failure names the game and click where it happened. To play
// up to that game again (under a debugger, say), set QUORBLE_SOAK_GAME to
// its number: the run then stops after it. The games before it are played
// too, since the selected ball's animation and the hall of fame carry over
// from one game to the next.

#include "dialog_fixture.h"

#include "assets/sound_clips.h"
#include "dialogs/side_window_designs.h"
#include "game/board.h"
#include "platform/files.h"
#include "platform/testing/recording_platform.h"
#include "scores/score_file.h"
#include "scores/score_text.h"
#include "screen/main_window_design.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quorble {
namespace {

using testing::RecordedEvent;
using testing::RecordingWindow;

constexpr int SoakGames = QUORBLE_SOAK_GAMES;
// A game that goes on this long has stopped filling its board.
constexpr int MaxClicksPerGame = 20'000;

// ---------------------------------------------------------------------------
// The rules, written afresh: cells as (col, row), lines by windows of five.

constexpr int Side = 9;
constexpr int LineLength = 5;
constexpr std::array<std::array<int, 2>, 4> Directions{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

using Cells = std::array<int, CellCount + 1>; // index 1..81; 0 unused

Cells Snapshot(const Board& board)
{
    Cells cells{};
    for (int cell = 1; cell <= CellCount; ++cell)
        cells[cell] = board[cell];
    return cells;
}

int CellAt(int col, int row)
{
    return col < 1 || col > Side || row < 1 || row > Side ? 0 : (row - 1) * Side + col;
}
int ColOf(int cell) { return (cell - 1) % Side + 1; }
int RowOf(int cell) { return (cell - 1) / Side + 1; }

bool Fits(int kind, int colour) { return kind == colour || kind == WildcardKind; }

int EmptyCount(const Cells& cells)
{
    int empty = 0;
    for (int cell = 1; cell <= CellCount; ++cell)
        empty += cells[cell] == EmptyKind ? 1 : 0;
    return empty;
}

// The run of cells through `cell` that fit `colour`, the cell itself taken
// to fit, along one direction.
std::vector<int> RunThrough(const Cells& cells, int cell, int colour, const std::array<int, 2>& d)
{
    std::vector<int> run{cell};
    for (int sign : {-1, 1})
        for (int col = ColOf(cell) + sign * d[0], row = RowOf(cell) + sign * d[1];
             CellAt(col, row) != 0 && Fits(cells[CellAt(col, row)], colour);
             col += sign * d[0], row += sign * d[1])
            run.push_back(CellAt(col, row));
    return run;
}

// The colours a ball of this kind can make a line of.
std::vector<int> ColoursOf(int kind)
{
    if (kind != WildcardKind)
        return {kind};
    std::vector<int> all;
    for (int colour = FirstColourKind; colour <= LastColourKind; ++colour)
        all.push_back(colour);
    return all;
}

// Every cell of every line of five or more through the ball at `cell`.
std::set<int> LinesThrough(const Cells& cells, int cell)
{
    std::set<int> line;
    for (int colour : ColoursOf(cells[cell]))
        for (const auto& d : Directions)
            if (std::vector<int> run = RunThrough(cells, cell, colour, d); run.size() >= LineLength)
                line.insert(run.begin(), run.end());
    return line;
}

// The longest run a ball of `kind` would stand in at the empty `cell`.
int LongestRunAt(const Cells& cells, int cell, int kind)
{
    int longest = 0;
    for (int colour : ColoursOf(kind))
        for (const auto& d : Directions) {
            int run = 1;
            for (int sign : {-1, 1})
                for (int col = ColOf(cell) + sign * d[0], row = RowOf(cell) + sign * d[1];
                     CellAt(col, row) != 0 && Fits(cells[CellAt(col, row)], colour);
                     col += sign * d[0], row += sign * d[1])
                    ++run;
            longest = std::max(longest, run);
        }
    return longest;
}

// Five cells in a row, column or diagonal that all fit one colour, as
// "cells a(kind) b(kind) ...", or "" when the board has none. The colour a
// window could be is that of its first ball that is not a wildcard (any
// colour, when all five are wildcards).
std::string FindLine(const Cells& cells)
{
    for (int cell = 1; cell <= CellCount; ++cell)
        for (const auto& d : Directions) {
            std::array<int, LineLength> window{};
            int colour = WildcardKind;
            bool fits = true;
            for (int i = 0; i < LineLength && fits; ++i) {
                window[i] = CellAt(ColOf(cell) + i * d[0], RowOf(cell) + i * d[1]);
                const int kind = window[i] == 0 ? EmptyKind : cells[window[i]];
                if (colour == WildcardKind && kind != EmptyKind)
                    colour = kind;
                fits = kind != EmptyKind && Fits(kind, colour);
            }
            if (fits) {
                std::string text = "cells";
                for (int at : window)
                    text += " " + std::to_string(at) + "(" + std::to_string(cells[at]) + ")";
                return text;
            }
        }
    return "";
}

// The connected areas of empty cells, numbered from 1; 0 for a ball.
Cells EmptyAreas(const Cells& cells)
{
    Cells area{};
    int areas = 0;
    for (int start = 1; start <= CellCount; ++start) {
        if (cells[start] != EmptyKind || area[start] != 0)
            continue;
        area[start] = ++areas;
        std::array<int, CellCount> open{start};
        for (int waiting = 1; waiting > 0;) {
            const int cell = open[--waiting];
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int next = CellAt(ColOf(cell) + dc, RowOf(cell) + dr);
                if (next != 0 && cells[next] == EmptyKind && area[next] == 0) {
                    area[next] = areas;
                    open[waiting++] = next;
                }
            }
        }
    }
    return area;
}

// Steps along a shortest path of empty cells from `from` to each cell; -1
// where no path leads.
std::array<int, CellCount + 1> Distances(const Cells& cells, int from)
{
    std::array<int, CellCount + 1> distance;
    distance.fill(-1);
    distance[from] = 0;
    std::queue<int> queue;
    queue.push(from);
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop();
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int next = CellAt(ColOf(cell) + dc, RowOf(cell) + dr);
            if (next != 0 && cells[next] == EmptyKind && distance[next] < 0) {
                distance[next] = distance[cell] + 1;
                queue.push(next);
            }
        }
    }
    return distance;
}

std::string Describe(const Cells& cells)
{
    std::string rows;
    for (int row = 1; row <= Side; ++row) {
        rows += "\n  ";
        for (int col = 1; col <= Side; ++col)
            rows += std::to_string(cells[CellAt(col, row)]);
    }
    return rows;
}

// ---------------------------------------------------------------------------
// The hall of fame as the test keeps it: ten lines, best first.

using Lines = std::vector<std::string>;

int LineScore(const std::string& line) { return std::atoi(line.substr(0, 7).c_str()); }

// The lines of a score file, each of which must end in CR LF.
std::optional<Lines> SplitCrLf(const std::string& bytes)
{
    Lines lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            return std::nullopt;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string ReadAll(const std::string& path)
{
    const std::optional<ByteVector> bytes = ReadFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// ---------------------------------------------------------------------------
// What one click set off, seen through the waits: move steps (50 ms), the
// three growth frames of each new ball (30 ms each) and blinks of removed
// balls (50 ms hidden, 100 ms shouting, five times, then hidden again).

struct Seen {
    std::vector<int> waits;
    std::vector<int> removals; // balls removed by each blink, in order
    int growthFrames = 0;
    int shouts = 0; // shouting phases seen of the blink under way
};

struct GameEnd {
    Cells board;
    int score;
    std::string scoreLabel;
    bool record; // the name entry opened, not the game-over window
};

struct Totals {
    long games = 0;
    long clicks = 0;
    long turns = 0;
    long removals = 0;
    long records = 0;
};

class SoakTest : public DialogTest, public ::testing::WithParamInterface<const Edition*> {
public:
    SoakTest() : DialogTest(*GetParam())
    {
        platform_.SetDelayListener([this](int ms) { OnWait(ms); });
        // The soak looks at the boards themselves; a log line for every
        // drawing would cost more than the drawing.
        for (const char* board : {MainControls::PlayArea, MainControls::Preview, MainControls::Scratch})
            main_.DrawingBoard(board).SetListener({});
        WhenOpened(SideWindows::NameEntry, [this](RecordingWindow& window) { EnterName(window); });
        WhenOpened(SideWindows::HallOfFame, [this](RecordingWindow& window) { LeaveHallOfFame(window); });
        WhenOpened(SideWindows::GameOver, [this](RecordingWindow& window) { LeaveGameOver(window); });
        table_ = SplitCrLf(ReadAll(game_.state.scoreFilePath)).value_or(Lines{});
    }

    const Edition& edition() const { return *GetParam(); }

    // Plays games 0 to lastGame, stopping at the first failure.
    void Soak(int lastGame)
    {
        ASSERT_EQ(table_.size(), static_cast<std::size_t>(HighScoreCount)) << "the score file made at start-up";
        StartGame(0);
        for (game_number_ = 0; game_number_ <= lastGame && !HasFailure(); ++game_number_) {
            ++totals_.games;
            clicks_ = turns_ = 0;
            player_.seed(SeedOf(game_number_));
            next_seed_ = SeedOf(game_number_ + 1);
            while (!PlayOneStep() && !HasFailure())
                if (clicks_ > MaxClicksPerGame) {
                    ADD_FAILURE() << Where() << "the board never filled up";
                    return;
                }

        }
    }

    Totals totals_;

private:
    static std::uint32_t SeedOf(int gameNumber) { return 7919u * static_cast<std::uint32_t>(gameNumber) + 1; }

    std::string Where() const
    {
        std::ostringstream where;
        where << (edition().BallsPerTurn == 3 ? "three" : "two") << "-ball game " << game_number_ << " (seed "
              << SeedOf(game_number_) << "), click " << clicks_ << ", turn " << turns_ << ": ";
        return where.str();
    }

    int Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(player_); }

    Cells BoardNow() const { return Snapshot(game_.state.board); }

    // ---- the player ---------------------------------------------------

    // A click anywhere, or a move (two clicks, or one when the ball is
    // selected already) that seeks a line, or any move when none does; true
    // once the game ended. Without the plain moves a nearly full board,
    // whose few movable balls make no line, could take thousands of clicks.
    bool PlayOneStep()
    {
        if (Draw(1, 8) == 1)
            TickTimer();
        if (Draw(1, 2) == 1)
            return ClickAt(Draw(-30, 389), Draw(-30, 389));
        std::optional<std::pair<int, int>> move = SeekLine();
        if (!move)
            move = AnyMove();
        if (!move)
            return ClickAt(Draw(-30, 389), Draw(-30, 389));
        if (selected_ != move->first && ClickCell(move->first))
            return true;
        return !HasFailure() && ClickCell(move->second);
    }

    // A ball and an empty cell it can reach, chosen at random; none only on
    // a board without balls (five opening balls can make a line).
    std::optional<std::pair<int, int>> AnyMove()
    {
        const Cells cells = BoardNow();
        std::vector<std::pair<int, int>> moves;
        for (int from = 1; from <= CellCount; ++from) {
            if (cells[from] == EmptyKind)
                continue;
            const auto distance = Distances(cells, from);
            for (int to = 1; to <= CellCount; ++to)
                if (distance[to] > 0)
                    moves.emplace_back(from, to);
        }
        if (moves.empty())
            return std::nullopt;
        return moves[static_cast<std::size_t>(Draw(0, static_cast<int>(moves.size()) - 1))];
    }

    // A move that makes the longest run of one colour, a line if one can be
    // made; none when no move joins a ball to another of its colour.
    std::optional<std::pair<int, int>> SeekLine()
    {
        Cells cells = BoardNow();
        const Cells area = EmptyAreas(cells);
        // The run at a cell with every ball in place: never shorter than
        // the run the moving ball makes once it has left its own cell.
        std::array<std::array<int, LastColourKind + 1>, CellCount + 1> runAtMost{}; // 0: not measured yet
        std::optional<std::pair<int, int>> best;
        int bestRun = 1;
        for (int from = 1; from <= CellCount; ++from) {
            const int kind = cells[from];
            if (kind == EmptyKind)
                continue;
            std::array<int, 4> beside{}; // the empty areas beside the ball
            int areasBeside = 0;
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (const int next = CellAt(ColOf(from) + dc, RowOf(from) + dr); next != 0 && area[next] != 0)
                    beside[areasBeside++] = area[next];
            for (int to = 1; to <= CellCount && areasBeside > 0; ++to) {
                if (area[to] == 0 || std::find(beside.begin(), beside.begin() + areasBeside, area[to]) ==
                                         beside.begin() + areasBeside)
                    continue;
                if (runAtMost[to][kind] == 0)
                    runAtMost[to][kind] = LongestRunAt(cells, to, kind);
                if (runAtMost[to][kind] < bestRun)
                    continue;
                cells[from] = EmptyKind;
                const int run = LongestRunAt(cells, to, kind);
                cells[from] = kind;
                if (run > bestRun || (run == bestRun && best && Draw(0, 3) == 0)) {
                    bestRun = run;
                    best = std::pair{from, to};
                }
            }
        }
        return best;
    }

    void TickTimer()
    {
        main_.Tick(MainControls::SelectionTimer);
        platform_.ClearLog();
    }

    bool ClickCell(int cell)
    {
        return ClickAt((ColOf(cell) - 1) * CellSize + Draw(0, CellSize - 1),
                       (RowOf(cell) - 1) * CellSize + Draw(0, CellSize - 1));
    }

    // Clicks the play area at (x, y) and checks what followed; true when the
    // game ended.
    bool ClickAt(int x, int y)
    {
        ++clicks_;
        ++totals_.clicks;
        const Cells before = BoardNow();
        const int cell = x >= 0 && x < 360 && y >= 0 && y < 360 ? CellAt(x / CellSize + 1, y / CellSize + 1) : 0;
        const std::vector<BallKind> nextBefore = game_.state.nextBalls;
        seen_ = Seen{};
        end_.reset();
        fame_shown_ = false;
        platform_.ClearLog();
        main_.PressMouse(MainControls::PlayArea, x, y);

        SCOPED_TRACE(Where() + "click at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        CheckKinds();
        if (cell == 0 || (before[cell] == EmptyKind && selected_ == NoCell) || cell == selected_)
            CheckNothingHappened(before);
        else if (before[cell] != EmptyKind)
            CheckSelected(before, cell);
        else
            CheckMove(before, nextBefore, cell);
        CheckTurnEnd();
        if (HasFailure())
            ADD_FAILURE() << "the board before the click:" << Describe(before);
        platform_.ClearLog();
        return end_.has_value();
    }

    // ---- what the player sees during the waits ------------------------

    // Whether the cell shows its empty ground, all 39 × 39 pixels of it.
    bool ShowsGround(const Surface& area, int cell) const
    {
        const PixelPoint at = CellToPixel(cell);
        const Color ground = CellGroundColor(cell);
        if (area.Pixel(at.x + 20, at.y + 20) != ground)
            return false;
        for (int y = at.y + 1; y < at.y + CellSize; ++y)
            for (int x = at.x + 1; x < at.x + CellSize; ++x)
                if (area.Pixel(x, y) != ground)
                    return false;
        return true;
    }

    // A blink ends as it began, its balls hidden: those are the balls that
    // the line removes, still on the board until the blink is over.
    void OnWait(int ms)
    {
        seen_.waits.push_back(ms);
        if (ms == 30)
            ++seen_.growthFrames;
        if (ms == 100)
            ++seen_.shouts;
        if (ms == 50 && seen_.shouts == 5) {
            seen_.shouts = 0;
            const Surface& area = main_.DrawingBoard(MainControls::PlayArea);
            int hidden = 0;
            for (int cell = 1; cell <= CellCount; ++cell)
                if (game_.state.board[cell] != EmptyKind && ShowsGround(area, cell))
                    ++hidden;
            NoteRemoval(hidden);
        }
    }

    // A blink is over: its balls are removed and scored.
    void NoteRemoval(int balls)
    {
        seen_.removals.push_back(balls);
        EXPECT_GE(balls, LineLength) << Where() << "a blink of fewer balls than a line";
        expected_score_ += (balls - 5) * 5 + 10;
        ++totals_.removals;
    }

    // ---- the end of a game ----------------------------------------------

    // The board has filled up and the end of the game opens its first window.
    void NoteGameEnd(bool record)
    {
        EXPECT_FALSE(end_.has_value()) << Where() << "a second end of the game in one click";
        const Cells board = BoardNow();
        end_ = GameEnd{board, game_.state.score, main_.Caption(MainControls::Score), record};
        EXPECT_EQ(EmptyCount(board), 0) << Where() << "the game ended with empty cells:" << Describe(board);
        EXPECT_EQ(game_.state.score, expected_score_) << Where() << "final score";
        const bool enters = LineScore(table_.at(HighScoreCount - 1)) < game_.state.score;
        EXPECT_EQ(record, enters) << Where() << "final score " << game_.state.score << " against the tenth place "
                                  << table_.at(HighScoreCount - 1);
        pre_end_ = seen_;
        seen_ = Seen{};
        expected_score_ = 0;
    }

    // Names of every sort: left as the box opened, emptied, Chinese, long,
    // blanks only, with a line break, ASCII and random double-byte text.
    std::optional<std::string> RandomName()
    {
        switch (Draw(0, 7)) {
        case 0: return std::nullopt;
        case 1: return "";
        case 2: return Gbk("王小明");
        case 3: {
            std::string name;
            for (int i = Draw(50, 200); i > 0; --i)
                name += Gbk("长名字") + "x";
            return name;
        }
        case 4: return std::string(Draw(1, 5), ' ');
        case 5: return Draw(0, 1) ? "Ann\r\nBob" : "\r\n";
        case 6: {
            std::string name;
            for (int i = Draw(1, 30); i > 0; --i)
                name += static_cast<char>(Draw(0x20, 0x7E));
            return name;
        }
        default: {
            std::string name; // GB2312's area of GBK: lead 0xB0..0xF7, trail 0xA1..0xFE
            for (int i = Draw(1, 40); i > 0; --i) {
                name += static_cast<char>(Draw(0xB0, 0xF7));
                name += static_cast<char>(Draw(0xA1, 0xFE));
            }
            return name;
        }
        }
    }

    void EnterName(RecordingWindow& window)
    {
        NoteGameEnd(true);
        const std::optional<std::string> typed = RandomName();
        if (typed)
            window.SetText(SideControls::NameBox, *typed);
        std::string name = typed && !typed->empty() ? *typed : Gbk(DefaultPlayerName);
        std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
        char key[16];
        std::snprintf(key, sizeof key, "%07d", end_->score);
        std::size_t place = 0;
        while (LineScore(table_.at(place)) >= end_->score)
            ++place;
        table_.insert(table_.begin() + static_cast<std::ptrdiff_t>(place), key + name);
        table_.pop_back();
        window.Click(Draw(0, 1) ? SideControls::OkButton : SideControls::CloseButton);
        EXPECT_TRUE(window.IsClosed()) << Where() << "the name entry stayed open";
    }

    // After a record: the file holds the test's own table, and so does the
    // hall of fame, place by place.
    void LeaveHallOfFame(RecordingWindow& window)
    {
        if (end_ && end_->record) {
            ++totals_.records;
            fame_shown_ = true;
            const std::string bytes = ReadAll(game_.state.scoreFilePath);
            const std::optional<Lines> lines = SplitCrLf(bytes);
            EXPECT_TRUE(lines.has_value()) << Where() << "the score file does not end in CR LF";
            if (lines) {
                EXPECT_EQ(*lines, table_) << Where() << "the score file after a record";
            }
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), HighScoreCount)
                << Where() << "the score file must hold ten lines";
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), HighScoreCount)
                << Where() << "the score file must hold ten lines";
            for (int place = 1; place <= HighScoreCount; ++place) {
                const std::string& line = table_[place - 1];
                const std::optional<FoundControl> name = window.FindControlByTag(place);
                const std::optional<FoundControl> score = window.FindControlByTag(HallOfFameScoreTagOffset + place);
                ASSERT_TRUE(name && score) << "no labels for place " << place;
                EXPECT_EQ(window.Caption(name->name), line.substr(7)) << Where() << "name shown at place " << place;
                EXPECT_EQ(window.Caption(score->name), SpacedScore(LineScore(line)))
                    << Where() << "score shown at place " << place;
            }
            StartNextGame();
        }
        window.Click(SideControls::CloseButton);
    }

    void LeaveGameOver(RecordingWindow& window)
    {
        NoteGameEnd(false);
        StartNextGame();
        window.Click(Draw(0, 1) ? SideControls::OkButton : SideControls::CloseButton);
        EXPECT_TRUE(window.IsClosed()) << Where() << "the game-over window stayed open";
    }

    // The new game that follows the last window draws from the next game's seed.
    void StartNextGame() { random_ = FixedSeedRandom(next_seed_); }

    // The first game of the run, started by the new-game button.
    void StartGame(int gameNumber)
    {
        game_number_ = gameNumber;
        random_ = FixedSeedRandom(SeedOf(gameNumber));
        seen_ = Seen{};
        expected_score_ = 0;
        platform_.ClearLog();
        main_.Click(MainControls::NewGameButton);
        SCOPED_TRACE(Where() + "the first new game");
        selected_ = NoCell;
        CheckNewGame();
        CheckTurnEnd();
        platform_.ClearLog();
    }

    // ---- the checks -----------------------------------------------------

    void CheckKinds()
    {
        for (int cell = 1; cell <= CellCount; ++cell) {
            const int kind = game_.state.board[cell];
            EXPECT_TRUE(kind >= EmptyKind && kind <= LastColourKind) << "cell " << cell << " holds " << kind;
        }
    }

    void CheckNothingHappened(const Cells& before)
    {
        EXPECT_EQ(BoardNow(), before) << "a click that does nothing changed the board";
        EXPECT_TRUE(platform_.Log().empty()) << "a click that does nothing did " << platform_.Log().front().Describe();
    }

    void CheckSelected(const Cells& before, int cell)
    {
        EXPECT_EQ(BoardNow(), before) << "selecting changed the board";
        EXPECT_TRUE(seen_.waits.empty()) << "selecting waited";
        selected_ = cell;
    }

    void CheckMove(const Cells& before, const std::vector<BallKind>& nextBefore, int target)
    {
        const auto distance = Distances(before, selected_);
        if (distance[target] < 0) {
            EXPECT_EQ(BoardNow(), before) << "a blocked move changed the board";
            const auto sounds = platform_.Events(RecordedEvent::Kind::SoundStarted);
            EXPECT_TRUE(sounds.size() == 1 && sounds[0].Is(assets::Sounds().blockedSound))
                << "a blocked move must sound blocked, and only that";
            EXPECT_TRUE(seen_.waits.empty()) << "a blocked move waited";
            return;
        }
        ++turns_;
        ++totals_.turns;
        Cells moved = before;
        moved[target] = before[selected_];
        moved[selected_] = EmptyKind;
        selected_ = NoCell;
        const Seen& turn = end_ ? pre_end_ : seen_;

        int steps = 0;
        while (steps < static_cast<int>(turn.waits.size()) && turn.waits[steps] == 50)
            ++steps;
        if (steps < static_cast<int>(turn.waits.size()) && turn.waits[steps] == 100)
            --steps; // the first hidden phase of a blink
        EXPECT_EQ(steps, distance[target]) << "the move did not take a shortest path to " << target;

        const std::set<int> line = LinesThrough(moved, target);
        if (!line.empty()) {
            EXPECT_FALSE(end_.has_value()) << "the game ended after a move that made a line";
            EXPECT_EQ(turn.removals, std::vector<int>{static_cast<int>(line.size())}) << "the move's line";
            EXPECT_EQ(turn.growthFrames, 0) << "balls grew after a move that made a line";
            for (int cell : line)
                moved[cell] = EmptyKind;
            EXPECT_EQ(BoardNow(), moved) << "the board after a move that made a line";
            EXPECT_EQ(game_.state.nextBalls, nextBefore) << "the next balls changed after a line";
            return;
        }
        int removed = 0;
        for (int balls : turn.removals)
            removed += balls;
        const int ballsBefore = CellCount - EmptyCount(moved);
        if (end_) {
            EXPECT_EQ(fame_shown_, end_->record) << "the hall of fame shows after a record, and only then";
            EXPECT_EQ(turn.growthFrames % 3, 0) << "a ball grew in other than three frames";
            const int landed = turn.growthFrames / 3;
            EXPECT_LE(landed, edition().BallsPerTurn) << "too many balls landed";
            EXPECT_EQ(ballsBefore + landed - removed, CellCount) << "the balls on the full board";
            CheckNewGame();
        } else {
            EXPECT_EQ(turn.growthFrames, 3 * edition().BallsPerTurn) << "balls grown after a move without a line";
            EXPECT_EQ(CellCount - EmptyCount(BoardNow()), ballsBefore + edition().BallsPerTurn - removed)
                << "balls on the board after " << edition().BallsPerTurn << " landed and " << removed
                << " were removed";
            EXPECT_EQ(game_.state.nextBalls.size(), static_cast<std::size_t>(edition().BallsPerTurn));
        }
    }

    // A game has just begun: five opening balls less those of lines they made.
    void CheckNewGame()
    {
        int removed = 0;
        for (int balls : seen_.removals)
            removed += balls;
        EXPECT_EQ(CellCount - EmptyCount(BoardNow()), 5 - removed) << "balls of a new game";
        EXPECT_EQ(seen_.growthFrames, 0) << "the opening balls grew";
        EXPECT_EQ(game_.state.nextBalls.size(), static_cast<std::size_t>(edition().BallsPerTurn));
        for (BallKind kind : game_.state.nextBalls)
            EXPECT_TRUE(kind >= WildcardKind && kind <= LastColourKind) << "next ball " << kind;
        EXPECT_EQ(game_.state.selectedCell, NoCell);
    }

    // What holds whenever a click has been handled.
    void CheckTurnEnd()
    {
        const Cells board = BoardNow();
        const std::string line = FindLine(board);
        EXPECT_EQ(line, "") << "a line is left on the board:" << Describe(board);
        EXPECT_GT(EmptyCount(board), 0) << "the board is full but the game goes on";
        EXPECT_EQ(game_.state.score, expected_score_) << "the score against the lines seen vanishing";
        EXPECT_EQ(main_.Caption(MainControls::Score), SpacedScore(expected_score_));
        EXPECT_EQ(game_.state.selectedCell, selected_) << "the selected ball";
        EXPECT_EQ(main_.Interval(MainControls::SelectionTimer), selected_ == NoCell ? 0 : 180);
        if (end_) {
            EXPECT_EQ(end_->scoreLabel, SpacedScore(end_->score)) << "the final score shown";
        }
    }

    std::mt19937 player_;
    int game_number_ = 0;
    std::uint32_t next_seed_ = 0;
    int clicks_ = 0;
    int turns_ = 0;
    int selected_ = NoCell;
    int expected_score_ = 0;
    Seen seen_;
    Seen pre_end_;
    std::optional<GameEnd> end_;
    bool fame_shown_ = false;
    Lines table_;
};

TEST_P(SoakTest, WholeGamesKeepTheRules)
{
    int last = SoakGames - 1;
    if (const char* upTo = std::getenv("QUORBLE_SOAK_GAME"))
        last = std::atoi(upTo);
    Soak(last);
    std::cout << (GetParam()->BallsPerTurn == 3 ? "Three" : "Two") << "-ball edition: " << totals_.games
              << " games, " << totals_.turns << " turns, " << totals_.clicks << " clicks, " << totals_.removals
              << " lines removed, " << totals_.records << " records\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, SoakTest, ::testing::Values(&ThreeBallEdition, &TwoBallEdition),
                         [](const auto& info) { return info.param->BallsPerTurn == 3 ? "ThreeBall" : "TwoBall"; });

} // namespace
} // namespace quorble
