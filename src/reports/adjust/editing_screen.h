// What the script editor and the layout designer share: the right to adjust, and not losing unsaved work.
#pragma once

#include "framework/screen.h"

namespace workshop {

/// Passes the opening on, or throws Refusal for a user who may not adjust the screen that it comes from.
const Opening& withAdjustRight(const Opening& opening);

class EditingScreen : public Screen {
protected:
    EditingScreen(const Opening& opening, const QString& caption);

    virtual bool isChanged() const = 0;
    /// Throws when the file was not written.
    virtual void save() = 0;

    Button saveButton();
    Button closeButton();
    void dismiss() override;
};

} // namespace workshop
