// A key box of a report with a button beside it that opens a search window and puts what it finds into the
// box; and the plate box of the repair reports, whose button opens the vehicle chooser `carnosfmt`.
#pragma once

#include "framework/form.h"

namespace workshop {

struct ChooserButton {
    QString caption = ".....";
    /// A picture in place of the caption.
    QString icon = {};
    QString tip = {};
    /// An answer that begins with this is not put into the box.
    QString refused = {};
};

/// The answer goes into the box unchecked, and the focus into the box, so that its check runs on leaving.
Element boxWithChooser(QString& value, const Input& box, const QString& window, const ChooserButton& look);
/// "車牌號碼" over the registry, with the vehicle chooser.
Element plateWithChooser(QString& plate, const ChooserButton& look);

} // namespace workshop
