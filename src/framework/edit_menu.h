// The pop-up menu of a text box.
#pragma once

#include <QStringList>

class QPoint;
class QWidget;

namespace workshop {

/// `prompts` are those of cut, copy, paste and select all, which are offered when `box` is a text box.
/// Further entries follow them; the result is the place of the one that was chosen, or -1.
int runEditMenu(QWidget* box, const QPoint& position, const QStringList& prompts,
                const QStringList& further = {});

} // namespace workshop
