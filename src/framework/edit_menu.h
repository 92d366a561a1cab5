// The pop-up menu of a text box.
#pragma once

#include <QStringList>

class QPoint;
class QWidget;

namespace workshop {

/// `prompts` are those of cut, copy, paste and select all. Nothing happens when `box` is no text box.
void runEditMenu(QWidget* box, const QPoint& position, const QStringList& prompts);

} // namespace workshop
