/*
 * Copies one of the game's programs into a fresh temporary folder, adds its sound module and an
 * optional score file, and starts it there through LaunchedProgram. For another player, the folder
 * is opened to others and the score file gets the player's mode. That player also gets a home
 * holding a copy of the X cookie, and the child becomes the player after the caller's inChild
 * hook. The destructor releases the process before removing both folders.
 */
#include "program_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorble::xdrive {

std::filesystem::path MakeProgramFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorble-e2e-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place inside the string's buffer, so on success pattern
    // already holds the created path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the program");
    return pattern;
}

namespace {

void GiveTo(const std::filesystem::path& file, const test::User& user)
{
    if (chown(file.c_str(), user.uid, user.gid) != 0)
        throw std::runtime_error("cannot give " + file.string() + " to the player");
}

} // namespace

// The program's surroundings: silent audio, the X server, and for another
// player a home of that player's own with a copy of the X server's cookie,
// which the test's own cookie file does not let others read.
std::map<std::string, std::string> ProgramCopy::environmentFor(const std::optional<OtherPlayer>& player)
{
    std::map<std::string, std::string> environment{{"SDL_AUDIODRIVER", "dummy"}, {"QT_QPA_PLATFORM", "xcb"}};
    if (!player)
        return environment;
    // Stored in a member so the destructor can remove this home too; it stays empty when there is
    // no other player.
    playerHome_ = MakeProgramFolder();
    GiveTo(playerHome_, player->user);
    environment["HOME"] = playerHome_.string();
    if (const char* cookie = std::getenv("XAUTHORITY")) {
        const std::filesystem::path copy = playerHome_ / ".Xauthority";
        // copy_file throws if the target exists; the home is fresh, so it cannot.
        std::filesystem::copy_file(cookie, copy);
        GiveTo(copy, player->user);
        environment["XAUTHORITY"] = copy.string();
    }
    return environment;
}

ProgramCopy::ProgramCopy(const std::filesystem::path& program, const std::optional<std::string>& scoreFile,
                         const std::optional<OtherPlayer>& player, const std::function<bool()>& inChild)
    : folder_(MakeProgramFolder())
{
    const std::filesystem::path copy = folder_ / program.filename();
    std::filesystem::copy_file(program, copy);
    // The game loads its sound module from its own folder only.
    const std::filesystem::path soundModule = program.parent_path() / SoundModuleName;
    if (std::filesystem::exists(soundModule))
        std::filesystem::copy_file(soundModule, folder_ / SoundModuleName);
    if (scoreFile)
        std::ofstream(folder_ / "pellox.ini", std::ios::binary) << *scoreFile;
    if (player) {
        // mkdtemp creates the folder with mode 0700, so without this the other user could not
        // reach the copy.
        std::filesystem::permissions(folder_, std::filesystem::perms(0755));
        if (scoreFile)
            std::filesystem::permissions(folder_ / "pellox.ini", std::filesystem::perms(player->scoreFileMode));
    }
    // Captured by value because it runs later in the child. A false from inChild stops the start
    // before Become is tried.
    const std::function<bool()> beforeStart = [inChild, player] {
        if (inChild && !inChild())
            return false;
        return !player || test::Become(player->user);
    };
    process_ = std::make_unique<LaunchedProgram>(copy, folder_, environmentFor(player), std::filesystem::path(),
                                                 beforeStart);
}

ProgramCopy::~ProgramCopy()
{
    // Reset first, so the process is released before its files are removed.
    process_.reset();
    // Removal errors are swallowed, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    if (!playerHome_.empty())
        std::filesystem::remove_all(playerHome_, ignored);
}

std::optional<GameWindow> ProgramCopy::waitForWindow(Milliseconds timeout)
{
    return GameWindow::waitFor(session_, process_->pid(), timeout);
}

std::string ProgramCopy::readScoreFile() const
{
    // If the score file is missing, the stream fails and an empty string is returned.
    std::ifstream in(scoreFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quorble::xdrive
