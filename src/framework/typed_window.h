// A window that is opened by name, because its folder lies further down the list, and still takes typed
// arguments. The opener's folder declares it, and both sides use that declaration.
#pragma once

#include "framework/workspace.h"

namespace workshop {

template <class Arguments>
struct TypedWindow {
    const char* name;

    std::optional<QString> open(Workspace& workspace, Arguments arguments) const
    {
        return workspace.open(name, {}, {}, std::move(arguments));
    }

    /// For the window itself. They are blank when it was opened without any, as a script does.
    Arguments argumentsIn(const Opening& opening) const
    {
        return opening.arguments.has_value() ? std::any_cast<Arguments>(opening.arguments) : Arguments{};
    }
};

} // namespace workshop
