#pragma once

#include "game_window.h"
#include "launched_program.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quorble::xdrive {

// The game's sound module, which a program loads from its own folder.
inline constexpr const char* SoundModuleName = "libquorble-sound.so";

// A fresh, empty folder under the temporary directory, for a program copy.
std::filesystem::path MakeProgramFolder();

// One of the game's programs copied into a fresh folder of its own with its
// sound module (so the score file beside it is its own too), started there on the X server of
// $DISPLAY with silent audio, and found on screen by its window. The
// program is killed and the folder removed when this object goes.
class ProgramCopy {
public:
    // `scoreFile`, when given, is put beside the copy before it starts.
    ProgramCopy(const std::filesystem::path& program, const std::optional<std::string>& scoreFile = std::nullopt);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    // The main window once it is shown, or nothing after the timeout.
    std::optional<GameWindow> waitForWindow(Milliseconds timeout);
    LaunchedProgram& process() { return *process_; }
    std::filesystem::path scoreFile() const { return folder_ / "pellox.ini"; }
    std::string readScoreFile() const;

private:
    std::filesystem::path folder_;
    XSession session_;
    std::unique_ptr<LaunchedProgram> process_;
};

} // namespace quorble::xdrive
