/*
 * Shared helpers for the screen tests. ScreenTest builds a Game on a recording platform, keeps the
 * loaded main window in game_.mainWindow, and feeds the game scripted random numbers. Each time
 * the game waits, the fixture stores a copy of the play area. Trace turns the platform log into
 * short words, naming a sound by the address of its bytes and a drawing by the cell it lands in.
 * Composed, RestingBall and BouncingBall build the 39 × 39 image a cell should show, and tests
 * compare it with Interior.
 */
#include "screen_test.h"

#include "app/game_state.h"
#include "assets/assets.h"
#include "assets/balls/ball_file_name.h"
#include "assets/sound_clips.h"
#include "game/board.h"
#include "screen/cell_drawing.h"
#include "screen/main_window_design.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

namespace quorble::testing {

namespace {

constexpr int Magenta = -0x00FF00FF;

// Every clip by where its bytes lie, named as Trace writes it.
std::map<const std::uint8_t*, std::string> ClipNames()
{
    // Keys are the addresses of the clip bytes, so a SoundStarted event is matched by which buffer
    // it plays rather than by content; group entries are numbered from 1, giving words such as
    // "select3".
    const assets::SoundClips& s = assets::Sounds();
    std::map<const std::uint8_t*, std::string> names{
        {s.hoverSound.data(), "hover"},   {s.clickSound.data(), "click"},     {s.linkSound.data(), "link"},
        {s.clearSound.data(), "clear"},   {s.spawnSound.data(), "spawn"},     {s.blockedSound.data(), "blocked"},
        {s.recordSound.data(), "record"},
    };
    for (int entry = 1; entry <= assets::ClipGroup::EntryCount; ++entry) {
        names[s.selectSounds.Entry(entry).data()] = "select" + std::to_string(entry);
        names[s.longMoveSounds.Entry(entry).data()] = "longMove" + std::to_string(entry);
        names[s.lineSounds.Entry(entry).data()] = "line" + std::to_string(entry);
    }
    return names;
}

// Reads the operation, then for CopyArea the source board's name, then every integer up to the
// first word that is not one; "DrawRectangle 40 0 79 39" gives {40, 0, 79, 39}.
std::vector<int> NumbersOf(const std::string& detail, std::string& operation, std::string& source)
{
    std::istringstream words(detail);
    words >> operation;
    if (operation == "CopyArea")
        words >> source;
    std::vector<int> numbers;
    for (int n; words >> n;)
        numbers.push_back(n);
    return numbers;
}

// A drawing on the play area or the preview as a Trace word, or "".
std::string DrawingWord(const RecordedEvent& event)
{
    std::string operation, source;
    const std::vector<int> n = NumbersOf(event.detail, operation, source);
    if (event.target == MainControls::PlayArea) {
        // A rectangle exactly CellSize - 1 wide (e.g. 40 to 79) is a cell painted empty;
        // PaintEmptyBoard's rectangles span a full CellSize, so its bulk repaint never shows up in
        // a trace.
        if (operation == "DrawRectangle" && n[2] - n[0] == CellSize - 1)
            return "empty:" + std::to_string(PixelToCell(n[0], n[1]));
        // Only copies from the scratch board count as a ball; the fifth and sixth numbers give the
        // pixel the copy lands at, turned into a cell.
        if (operation == "CopyArea" && source == MainControls::Scratch)
            return "ball:" + std::to_string(PixelToCell(n[4], n[5]));
    }
    if (event.target == MainControls::Preview && operation == "CopyArea")
        return "preview:" + std::to_string(n[4] / CellSize + 1);
    return "";
}

std::string Word(const RecordedEvent& event)
{
    using Kind = RecordedEvent::Kind;
    // Built once on first use and kept for the run, so it relies on the clip bytes never moving;
    // at() throws for an address that is not a known clip, which fails the test.
    static const std::map<const std::uint8_t*, std::string> clips = ClipNames();
    switch (event.kind) {
    case Kind::SoundStarted: return "sound:" + clips.at(event.data);
    case Kind::Delay: return "delay:" + std::to_string(event.number);
    case Kind::IntervalSet: return "timer:" + std::to_string(event.number);
    case Kind::Drawing: return DrawingWord(event);
    case Kind::WindowOpened: return "window:" + event.window;
    case Kind::RedrawSuspended: return "redraw:off";
    case Kind::RedrawResumed: return "redraw:on";
    // Any other event kind gives "", which Trace drops.
    default: return "";
    }
}

// The cell's ground fills the whole image. A ball picture goes at x 0 and y `top`, scaled to size
// × size when size > 0, or at its own width and height when size is 0. EmptyKind leaves only the
// ground.
std::vector<Color> Composed(int cell, int kind, int face, int top, int size)
{
    Surface cellImage("expected", CellSize - 1, CellSize - 1, CellGroundColor(cell));
    if (kind != EmptyKind) {
        PictureHandle picture = LoadPicture(BallFile(kind, face));
        if (!picture)
            ADD_FAILURE() << "no picture of kind " << kind << " face " << face;
        cellImage.DrawPicture(picture, 0, top, size > 0 ? size : picture->width, size > 0 ? size : picture->height,
                              Magenta);
    }
    return cellImage.Pixels();
}

} // namespace

ScreenTest::ScreenTest(const Edition& edition) : game_(edition, platform_, "/nonexistent-quorble-dir")
{
    // The delay listener below reads game_.mainWindow, which the start-window callback fills in.
    CreateGlobals(game_.state);
    game_.state.faceSet = AheadFace;
    platform_.LoadStartWindow(MainWindowDesign(), [this](Window& window) { game_.mainWindow = &window; });
    platform_.SetDelayListener([this](int) {
        Surface frame = game_.mainWindow->DrawingBoard(MainControls::PlayArea);
        // Clearing the listener on the copy keeps the stored frames out of the platform's log.
        frame.SetListener({});
        frames_.push_back(std::move(frame));
    });
}

void ScreenTest::Script(std::vector<int> numbers)
{
    // The size is kept so ExpectScriptUsed can compare it with the count of numbers drawn.
    scriptSize_ = numbers.size();
    // Assigning in place keeps platform_'s reference to random_ valid; the platform was built on
    // this same object.
    random_ = ScriptedRandom(std::move(numbers));
}

void ScreenTest::ExpectScriptUsed() const
{
    EXPECT_EQ(random_.Drawn(), scriptSize_) << "scripted numbers left over";
}

Surface& ScreenTest::PlayArea() { return MainWindow().DrawingBoard(MainControls::PlayArea); }
Surface& ScreenTest::Preview() { return MainWindow().DrawingBoard(MainControls::Preview); }
Surface& ScreenTest::Scratch() { return MainWindow().DrawingBoard(MainControls::Scratch); }

std::vector<std::string> ScreenTest::Trace()
{
    std::vector<std::string> words;
    // Events stay in log order; words that come out empty are skipped.
    for (const RecordedEvent& event : platform_.Log())
        if (std::string word = Word(event); !word.empty())
            words.push_back(word);
    return words;
}

void ScreenTest::PaintEmptyBoard()
{
    Surface& board = PlayArea();
    for (int cell = 1; cell <= CellCount; ++cell) {
        const PixelPoint at = CellToPixel(cell);
        board.SetFillColor(CellGroundColor(cell));
        board.SetPenColor(CellGroundColor(cell));
        // Each rectangle spans a full CellSize, one pixel more than DrawingWord treats as a cell
        // painted empty.
        board.DrawRectangle(at.x, at.y, at.x + CellSize, at.y + CellSize);
    }
    // The grid is drawn after the cells so it covers the rectangles' borders. Lines run at 0, 40,
    // …, 320 and each is 360 pixels long.
    board.SetPenColor(GridColor);
    for (int at = 0; at < 360; at += CellSize) {
        board.DrawLine(at, 0, at, 360);
        board.DrawLine(0, at, 360, at);
    }
}

void ScreenTest::FillBoardWithoutLines()
{
    // Neighbours along a row differ by 1, along a column by 2 and along
    // the diagonals by 3 and 1 (mod 7): never the same colour.
    for (int cell = 1; cell <= CellCount; ++cell)
        PutBall(cell, FittingKind(cell));
}

BallKind ScreenTest::FittingKind(int cell)
{
    const ColRow at = CellToColRow(cell);
    // The value is 0..6 plus FirstColourKind, so seven colours take turns; col 2, row 3 gives (2 +
    // 6) % 7 = 1.
    return (at.col + 2 * at.row) % 7 + FirstColourKind;
}

void ScreenTest::PutBall(int cell, int kind)
{
    // The state and the screen change together; EmptyKind draws the bare ground, so tests use this
    // call to clear a cell too.
    game_.state.board[cell] = kind;
    DrawCell(*game_.mainWindow, cell, kind, EyesClosedFace);
}

std::vector<Color> Interior(const Surface& board, int cell)
{
    const PixelPoint at = CellToPixel(cell);
    std::vector<Color> pixels;
    // Starting one pixel in skips the grid line at the cell's top and left; rows are stored one
    // after another, 39 pixels each.
    for (int y = at.y + 1; y < at.y + CellSize; ++y)
        for (int x = at.x + 1; x < at.x + CellSize; ++x)
            pixels.push_back(board.Pixel(x, y));
    return pixels;
}

std::vector<Color> RestingBall(int cell, int kind, int face) { return Composed(cell, kind, face, 0, CellSize); }

std::vector<Color> BouncingBall(int cell, int kind, int face, int top) { return Composed(cell, kind, face, top, 0); }

::testing::AssertionResult Shows(const Surface& board, int cell, int kind, int face)
{
    if (Interior(board, cell) == RestingBall(cell, kind, face))
        return ::testing::AssertionSuccess();
    // When the exact image does not match, every face of the kind is tried so the failure can name
    // the face actually shown.
    for (int f = 0; f < FaceCount; ++f)
        if (kind != EmptyKind && Interior(board, cell) == RestingBall(cell, kind, f))
            return ::testing::AssertionFailure() << "cell " << cell << " shows face " << f << ", not " << face;
    return ::testing::AssertionFailure() << "cell " << cell << " does not show kind " << kind << " face " << face;
}

Bytes BallFile(int kind, int face)
{
    return assets::Find(assets::BallFileName(kind, face));
}

::testing::AssertionResult GridIntact(const Surface& playArea)
{
    // Checks the column and the row at each multiple of CellSize along all 360 pixels and reports
    // the first break.
    for (int at = 0; at < 360; at += CellSize)
        for (int along = 0; along < 360; ++along) {
            if (playArea.Pixel(at, along) != GridColor)
                return ::testing::AssertionFailure() << "vertical line " << at << " broken at " << along;
            if (playArea.Pixel(along, at) != GridColor)
                return ::testing::AssertionFailure() << "horizontal line " << at << " broken at " << along;
        }
    return ::testing::AssertionSuccess();
}

Words Concat(std::initializer_list<Words> parts)
{
    Words all;
    for (const Words& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Words SoundsOf(const Words& trace)
{
    Words sounds;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(sounds),
                 [](const std::string& word) { return word.starts_with("sound:"); });
    return sounds;
}

Words Grows(int cell)
{
    const std::string ball = "ball:" + std::to_string(cell);
    // Grows(7) is "ball:7", "delay:30" three times over, then a final "ball:7".
    return {ball, "delay:30", ball, "delay:30", ball, "delay:30", ball};
}

} // namespace quorble::testing
