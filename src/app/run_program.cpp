#include "app/run_program.h"

#include "app/program_entry.h"
#include "assets/assets.h"
#include "platform/files.h"
#include "platform/qt/qt_platform.h"

namespace quorble {

void RunProgram(const Edition& edition)
{
    QtPlatform platform([](std::string_view name) { return assets::Find(name); });
    Game game(edition, platform, GetProgramDir());
    ProgramEntry(game);
}

} // namespace quorble
