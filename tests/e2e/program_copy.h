#pragma once

#include "game_window.h"
#include "launched_program.h"
#include "run_as.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorble::xdrive {

// The game's sound module, which a program loads from its own folder.
inline constexpr const char* SoundModuleName = "libquorble-sound.so";

// A fresh, empty folder under the temporary directory, for a program copy.
std::filesystem::path MakeProgramFolder();

// A copy played by a user other than the test's own (which takes root): the
// program becomes `user` before it starts, and is handed the X server's
// cookie. Its folder stays the test's, open to others but not writable by
// them (0755); the score file, when given, gets `scoreFileMode`.
struct OtherPlayer {
    test::User user;
    mode_t scoreFileMode;
};

// One of the game's programs copied into a fresh folder of its own with its
// sound module (so the score file beside it is its own too), started there on the X server of
// $DISPLAY with silent audio, and found on screen by its window. The
// program is killed and the folders removed when this object goes.
class ProgramCopy {
public:
    // `scoreFile`, when given, is put beside the copy before it starts;
    // `inChild` runs in the new process just before the copy starts there
    // (see LaunchedProgram), before it becomes the other player.
    ProgramCopy(const std::filesystem::path& program, const std::optional<std::string>& scoreFile = std::nullopt,
                const std::optional<OtherPlayer>& player = std::nullopt, const std::function<bool()>& inChild = {});
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    // The main window once it is shown, or nothing after the timeout.
    std::optional<GameWindow> waitForWindow(Milliseconds timeout);
    LaunchedProgram& process() { return *process_; }
    std::filesystem::path folder() const { return folder_; }
    std::filesystem::path scoreFile() const { return folder_ / "pellox.ini"; }
    std::string readScoreFile() const;

private:
    std::map<std::string, std::string> environmentFor(const std::optional<OtherPlayer>& player);

    std::filesystem::path folder_;
    std::filesystem::path playerHome_; // the other player's, with the cookie
    XSession session_;
    std::unique_ptr<LaunchedProgram> process_;
};

} // namespace quorble::xdrive
