#include "framework/edit_menu.h"

namespace workshop {

void runEditMenu(QWidget* box, const QPoint& position, const QStringList& prompts)
{
    if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QPlainTextEdit*>(box))
        return;
    QMenu menu(box);
    for (int place = 0; const char* slot : {"cut", "copy", "paste", "selectAll"})
        menu.addAction(prompts.at(place++), [box, slot] { QMetaObject::invokeMethod(box, slot); });
    menu.exec(position);
}

} // namespace workshop
