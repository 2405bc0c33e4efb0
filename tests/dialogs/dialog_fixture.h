#pragma once
#include "app/game.h"
#include "platform/testing/recording_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorble {

// A started game of an edition (the three-ball one unless told) on the
// recording platform: the main window made and bound as the program does
// it, its score file in a fresh directory of its own, and the log cleared,
// so a test sees only what it sets off.
// Its helpers are public so that tables of cases can act through them.
class DialogTest : public ::testing::Test {
public:
    explicit DialogTest(const Edition& edition = ThreeBallEdition);
    ~DialogTest() override;

    // The log as one line for each sound, window opened or closed, playback
    // stop, wait, exit, window state, web link and notice; sounds by name
    // ("Sound click", "Sound hover", ...).
    std::vector<std::string> Trace() const;
    // How many hover sounds the log holds.
    int HoverSounds() const;

    // Ends the game under way with this final score.
    void EndGame(int score);
    // Opens the side window of that name the way the game does: by its
    // button on the main window, or by ending a game (a top score for the
    // name entry, 0 for the game-over window).
    void Open(const std::string& sideWindow);

    // Runs `script` whenever that window opens.
    void WhenOpened(const std::string& window, testing::RecordingPlatform::ModalScript script)
    {
        platform_.SetModalScript(window, std::move(script));
    }
    // Whenever that window opens, the user clicks this button, which must
    // close it.
    void CloseWith(const std::string& window, const std::string& button);

    std::filesystem::path dir_;
    FixedSeedRandom random_{11};
    testing::RecordingPlatform platform_{random_};
    Game game_;
    testing::RecordingWindow& main_;
};

// A text as the game keeps it: GBK bytes.
std::string Gbk(const char* utf8);

} // namespace quorble
