#pragma once
#include "app/edition.h"
#include "app/game_state.h"
#include "platform/platform.h"

#include <optional>
#include <string>
#include <utility>

namespace quorble {

// What every handler of the game reaches: its state, the edition it was
// built as, the platform it draws and sounds through, and the main window
// once it exists.
struct Game {
    Game(const Edition& edition, Platform& platform, std::optional<std::string> programDir)
        : edition(edition), platform(platform), programDir(std::move(programDir))
    {
    }

    const Edition& edition;
    Platform& platform;
    // Where the score file lives: the running program's own directory.
    // Nothing when the program cannot tell it: then there is no score file,
    // and the hall of fame lives in memory for the run.
    std::optional<std::string> programDir;
    // The score file could not be read at start-up: records stay in memory
    // and the file is never written over, so nothing in it is lost.
    bool keepScoreFile = false;
    GameState state;
    Window* mainWindow = nullptr;
};

} // namespace quorble
