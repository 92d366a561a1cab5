// The family of dialogs that ask for one code.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// It hands back what was typed, which may be blank.
struct CodePrompt {
    const char* name;
    const char* caption;
    /// A field or key on the code's column.
    Input box;

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

} // namespace workshop
