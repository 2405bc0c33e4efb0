#include "program_copy.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorble::xdrive {

std::filesystem::path MakeProgramFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorble-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the program");
    return pattern;
}

ProgramCopy::ProgramCopy(const std::filesystem::path& program, const std::optional<std::string>& scoreFile)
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
    process_ = std::make_unique<LaunchedProgram>(
        copy, folder_, std::map<std::string, std::string>{{"SDL_AUDIODRIVER", "dummy"}, {"QT_QPA_PLATFORM", "xcb"}});
}

ProgramCopy::~ProgramCopy()
{
    process_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::optional<GameWindow> ProgramCopy::waitForWindow(Milliseconds timeout)
{
    return GameWindow::waitFor(session_, process_->pid(), timeout);
}

std::string ProgramCopy::readScoreFile() const
{
    std::ifstream in(scoreFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quorble::xdrive
