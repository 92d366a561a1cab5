/*
 * Offers one button for each unit and returns the goods number behind the touched one. A touch
 * both chooses and closes the window, so there is no separate confirmation.
 */
#include "touch/screens/tile_units.h"

#include "touch/screens/touch_dialogs.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace workshop::touch {

QString unitCaption(const TileUnit& unit)
{
    QString caption = unit.goodname + "  " + unit.unit;
    // The content is added when it differs from 1: a "box" holding 12 of "cup" gets " (12 cup)"
    // after it.
    if (unit.pqty != Decimal(1))
        caption += QString(" (%1 %2)").arg(unit.pqty.toString(), unit.ounit);
    return caption;
}

QString askUnit(const QString& goodno, const std::vector<TileUnit>& units, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("lookpgood");
    dialog.setWindowTitle("單位選擇");
    auto* layout = new QVBoxLayout(&dialog);
    QString chosen = goodno;
    for (const TileUnit& unit : units) {
        QPushButton* button = touchButton("unit" + unit.goodno, unitCaption(unit), &dialog);
        // The number is copied into the handler; the choice is set before accept() ends exec(),
        // which then returns it.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, number = unit.goodno] {
            chosen = number;
            dialog.accept();
        });
        layout->addWidget(button);
    }
    QPushButton* cancel = touchButton("cancel", "取消", &dialog);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(cancel);
    return dialog.exec() == QDialog::Accepted ? chosen : goodno;
}

} // namespace workshop::touch
