#include "app/run_program.h"

#include "app/program_entry.h"
#include "assets/assets.h"
#include "platform/files.h"
#include "platform/qt/qt_platform.h"
#include "platform/standard_streams.h"

#include <cstdio>
#include <cstdlib>

namespace quorble {

namespace {

// Qt would abort with advice about reinstalling; the player learns what is
// really missing, in one line, and the program ends with a failure code.
void RequireDisplay()
{
    if (const std::optional<std::string> why = QtPlatform::WhyNoDisplay()) {
        std::fprintf(stderr, "Quorble: cannot start: %s\n", why->c_str());
        std::exit(EXIT_FAILURE);
    }
}

// The program's folder holds its sound module and its score file. Without
// it the game still plays, and says once why it is silent and keeps its
// hall of fame in memory only.
std::optional<std::string> FindProgramDir()
{
    std::string error;
    std::optional<std::string> dir = GetProgramDir(&error);
    if (!dir)
        std::fprintf(stderr,
                     "Quorble: the program's own folder is unknown (%s): no sound, and the hall of fame is "
                     "neither read nor saved\n",
                     error.c_str());
    return dir;
}

} // namespace

void RunProgram(const Edition& edition)
{
    OpenMissingStandardStreams();
    SurviveGoneReaders();
    RequireDisplay();
    const std::optional<std::string> programDir = FindProgramDir();
    QtPlatform platform([](std::string_view name) { return assets::Find(name); }, programDir);
    Game game(edition, platform, programDir);
    ProgramEntry(game);
}

} // namespace quorble
