// The family of dialogs that ask for one code.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// It hands back what was typed, which may be blank unless `blankCode` is given.
struct CodePrompt {
    const char* name;
    const char* caption;
    /// A field or key on the code's column.
    Input box;
    /// The refusal of a blank code. With it, the code of a key box is tested again as the prompt closes,
    /// since another workstation may have stored it meanwhile.
    const char* blankCode = nullptr;

    std::unique_ptr<Screen> make(const Opening& opening) const;
};

} // namespace workshop
