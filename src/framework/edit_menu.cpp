/*
 * Builds a text box's menu, runs it and reports which further entry was chosen.
 */
#include "framework/edit_menu.h"

namespace workshop {

int runEditMenu(QWidget* box, const QPoint& position, const QStringList& prompts, const QStringList& further)
{
    QMenu menu(box);
    if (qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) {
        // Called by slot name, as the two box classes share no base with these slots. `prompts`
        // needs four entries.
        for (int place = 0; const char* slot : {"cut", "copy", "paste", "selectAll"})
            menu.addAction(prompts.at(place++), [box, slot] { QMetaObject::invokeMethod(box, slot); });
        menu.addSeparator();
    }
    QList<QAction*> entries;
    for (const QString& prompt : further)
        entries << menu.addAction(prompt);
    // Cut, copy and the like are not in `entries`, so they yield -1, just as closing the menu
    // does.
    return menu.isEmpty() ? -1 : entries.indexOf(menu.exec(position));
}

} // namespace workshop
