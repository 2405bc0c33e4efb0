/*
 * Looks controls up in a window design, by name or by tag. A name that is missing, or a control of
 * a kind not asked for, is reported through ReportRuntimeError with WrongType.
 */
#include "design_lookup.h"

#include "platform/runtime_error.h"

#include <algorithm>

namespace quorble {

const ControlDesign& RequireControl(const WindowDesign& design, const std::string& name,
                                    std::initializer_list<ControlKind> kinds)
{
    const ControlDesign* control = design.find(name);
    if (!control)
        ReportRuntimeError(RuntimeErrorCode::WrongType, design.name + " has no control " + name);
    if (kinds.size() > 0 && std::find(kinds.begin(), kinds.end(), control->kind) == kinds.end())
        ReportRuntimeError(RuntimeErrorCode::WrongType, "control " + name + " of " + design.name +
                                                            " is not of the kind this call needs");
    return *control;
}

std::optional<FoundControl> FindControlByTag(const WindowDesign& design, int tag)
{
    if (tag == 0)
        return std::nullopt;
    // When several controls share a tag, the first in the design's order is found.
    for (const ControlDesign& control : design.controls)
        if (control.tag == tag)
            return FoundControl{control.name, control.kind};
    return std::nullopt;
}

} // namespace quorble
