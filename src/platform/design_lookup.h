#pragma once
#include "platform/platform.h"
#include "platform/window_design.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace quorble {

// Both platforms look controls up in the window's design the same way.

// The control of that name and one of those kinds (any kind when none are
// given). A missing control or one of another kind is a programming error:
// run-time error 5 stops the program.
const ControlDesign& RequireControl(const WindowDesign& design, const std::string& name,
                                    std::initializer_list<ControlKind> kinds = {});

// The control whose tag is `tag`, or nothing; tag 0 means "no tag" and finds nothing.
std::optional<FoundControl> FindControlByTag(const WindowDesign& design, int tag);

} // namespace quorble
