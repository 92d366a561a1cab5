// Filling the record that is being entered from another, stored one.
#pragma once

#include "framework/code_prompt.h"

namespace workshop {

struct CopySource {
    /// Asks for the key of the source.
    CodePrompt prompt;
    /// The message while the record being entered has no key of its own.
    const char* blankKey;
    Columns copied;

    /// The button that asks, and then copies into `target`, which must outlive the form.
    Button buttonFor(Screen& screen, Row& target, const QString& caption) const;
};

} // namespace workshop
