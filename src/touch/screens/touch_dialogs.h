// The windows that a touch opens on the ordering screen: the choices of a goods entry, the add-on of a
// quantity promotion, the partners of a combination, and the quantity keypad. Everything is touched, with
// large targets.
#pragma once

#include "store/row.h"
#include "touch/rules/choices.h"
#include "touch/rules/flavour_touch.h"

#include <QDialog>

class QGridLayout;
class QPushButton;

namespace workshop::touch {

/// A large button for a finger.
QPushButton* touchButton(const QString& name, const QString& text, QWidget* parent);

/// The sizes, flavour items and set-meal items of one entry, as touch buttons; "確定" hands them back.
class ChoiceDialog : public QDialog {
public:
    enum class Rows { SizesAndFlavours, Meal };
    ChoiceDialog(TouchContext& context, const EntryKey& entry, bool categoryFlavours, Rows rows,
                 QWidget* parent);

    Choices& choices() { return m_choices; }

private:
    void addRow(const QString& caption, const RowSet& items, const QString& kind);
    void repaint();

    TouchContext& m_context;
    Choices m_choices;
    QGridLayout* m_grid;
    int m_row = 0;
    std::vector<std::pair<QPushButton*, std::function<bool()>>> m_buttons;
    QPushButton* m_summary;
};

/// How many of the add-on to take.
AddOnAnswer askAddOn(const AddOnOffer& offer, QWidget* parent);
/// Ticks the partners to take.
void askCombination(std::vector<CombinationChoice>& choices, QWidget* parent);
/// The flavours of a flavour set, within its limits; false when the person leaves without choosing.
bool askFlavours(TouchContext& context, FlavourWindow& window, const QString& itemName, QWidget* parent);
/// One of the pairing promotions; empty for none.
QString askPairing(const std::vector<QString>& promonos, QWidget* parent);
/// A quantity typed on large keys; nothing when cancelled.
std::optional<Decimal> askQuantity(const Decimal& start, QWidget* parent);

} // namespace workshop::touch
