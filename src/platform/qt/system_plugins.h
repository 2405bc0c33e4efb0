#pragma once
#include <optional>
#include <string>

namespace quorble {

// Has Qt look for its plugins only in the folders of QT_PLUGIN_PATH and in
// the system's plugin folder, never in the folder it takes for the
// program's own: `programDir`, or, when that is unknown, the working
// directory. Call it before the application object is made, while no other
// thread runs: it changes the environment for a moment.
void KeepQtPluginsToTheSystem(const std::optional<std::string>& programDir);

} // namespace quorble
