/*
 * Builds the dialog test fixture. Each test gets its own temporary directory, a Game on the
 * recording platform, and the main window loaded and bound, with the log cleared so traces start
 * at the test's first action. Trace turns the log into readable lines: it names sounds by matching
 * them against the known clips and leaves out drawing, interval and music events. CloseWith
 * registers through WhenOpened what to do when a window opens, so it is called before the action
 * that opens that window. Open and EndGame are those actions.
 */
#include "dialog_fixture.h"

#include "assets/sound_clips.h"
#include "dialogs/game_over.h"
#include "dialogs/main_window_buttons.h"
#include "dialogs/side_window_designs.h"
#include "platform/gbk.h"
#include "screen/main_window.h"
#include "screen/main_window_design.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace quorble {

using testing::RecordedEvent;

namespace {

std::filesystem::path FreshDirectory()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep runs and tests apart. The '/' in parameterised names is
    // replaced so the name stays one path component.
    std::string name = std::string("quorble-dialogs-") + std::to_string(::getpid()) + "-" + test->name();
    for (char& c : name)
        if (c == '/')
            c = '_'; // parameterised tests are named Suite/3
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    // Clears leftovers from an earlier run with the same name before creating the directory again.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Globals are created from the state before the window loads. The log is cleared after loading, so
// setup events stay out of every trace.
testing::RecordingWindow& StartGame(testing::RecordingPlatform& platform, Game& game)
{
    CreateGlobals(game.state);
    platform.LoadStartWindow(MainWindowDesign(), [&game](Window& window) { BindMainWindow(game, window); });
    platform.ClearLog();
    return platform.StartWindow();
}

std::string SoundName(const RecordedEvent& event)
{
    const assets::SoundClips& s = assets::Sounds();
    const std::pair<const char*, assets::Bytes> named[] = {
        {"hover", s.hoverSound},   {"click", s.clickSound},       {"link", s.linkSound},
        {"record", s.recordSound}, {"gameOver", s.gameOverSound}, {"farewell", s.farewellSound},
    };
    // Returns the name of the first clip the event matches, or "other" when none does.
    for (const auto& [name, clip] : named)
        if (event.Is(clip))
            return name;
    return "other";
}

bool Traced(RecordedEvent::Kind kind)
{
    using Kind = RecordedEvent::Kind;
    return kind != Kind::Drawing && kind != Kind::IntervalSet && kind != Kind::MusicSet;
}

} // namespace

std::string Gbk(const char* utf8) { return Utf8ToGbk(utf8); }

// dir_ is needed to build game_, and game_ is needed by StartGame for main_.
DialogTest::DialogTest(const Edition& edition)
    : dir_(FreshDirectory()), game_(edition, platform_, dir_.string()), main_(StartGame(platform_, game_))
{
}

DialogTest::~DialogTest() { std::filesystem::remove_all(dir_); }

std::vector<std::string> DialogTest::Trace() const
{
    std::vector<std::string> trace;
    for (const RecordedEvent& event : platform_.Log()) {
        if (event.kind == RecordedEvent::Kind::SoundStarted)
            trace.push_back("Sound " + SoundName(event));
        else if (Traced(event.kind))
            trace.push_back(event.Describe());
    }
    return trace;
}

int DialogTest::HoverSounds() const
{
    int count = 0;
    for (const RecordedEvent& event : platform_.Events(RecordedEvent::Kind::SoundStarted))
        count += event.Is(assets::Sounds().hoverSound) ? 1 : 0;
    return count;
}

void DialogTest::CloseWith(const std::string& window, const std::string& button)
{
    WhenOpened(window, [button](testing::RecordingWindow& opened) {
        opened.Click(button);
        EXPECT_TRUE(opened.IsClosed()) << button << " left " << opened.Name() << " open";
    });
}

void DialogTest::EndGame(int score)
{
    game_.state.score = score;
    GameOver(game_);
}

// Opens a side window the way the player reaches it. NameEntry and GameOver come from ending a
// game with 9,999,999 or 0 points. Any other name throws std::logic_error.
void DialogTest::Open(const std::string& sideWindow)
{
    if (sideWindow == SideWindows::HallOfFame)
        main_.Click(MainControls::HallOfFameButton);
    else if (sideWindow == SideWindows::Instructions)
        main_.Click(MainControls::InstructionsButton);
    else if (sideWindow == SideWindows::QuitConfirm)
        main_.Click(MainControls::CloseButton);
    else if (sideWindow == SideWindows::NameEntry)
        EndGame(9'999'999);
    else if (sideWindow == SideWindows::GameOver)
        EndGame(0);
    else
        throw std::logic_error("no side window " + sideWindow);
}

} // namespace quorble
