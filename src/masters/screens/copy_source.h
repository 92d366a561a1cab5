// The small dialog that asks which stored record the one being entered is to be copied from.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// It hands back the key of the source; a blank one is no choice.
struct CopySource {
    const char* name;
    const char* caption;
    const TextField& key;
    const char* keyCaption;
    const char* lookup;
    /// The message while the record being entered has no key of its own.
    const char* blankKey;
    Columns copied;

    std::unique_ptr<Screen> make(const Opening& opening) const;
    /// The button that asks, and then copies into `target`, which must outlive the form.
    Button buttonFor(Screen& screen, Row& target, const QString& text) const;
};

} // namespace workshop
