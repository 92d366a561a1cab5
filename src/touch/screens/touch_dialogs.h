// The windows that a touch opens on the ordering screen: the choices of a goods entry, the add-on of a
// quantity promotion, the partners of a combination, and the quantity keypad. Everything is touched, with
// large targets.
#pragma once

#include "store/row.h"
#include "touch/rules/choices.h"
#include "touch/rules/flavour_touch.h"
#include "touch/rules/touch_tables.h"

#include <QDialog>

class QGridLayout;
class QPushButton;

namespace workshop::touch {

/// A large button for a finger.
QPushButton* touchButton(const QString& name, const QString& text, QWidget* parent);

class ButtonStrip;

/// The sizes of one entry, and its flavour or set-meal groups with the items of the group touched, as paged
/// touch buttons; "確定" hands them back.
class ChoiceDialog : public QDialog {
public:
    enum class Rows { SizesAndFlavours, Meal };
    ChoiceDialog(TouchContext& context, const EntryKey& entry, bool categoryFlavours, Rows rows,
                 QWidget* parent);

    Choices& choices() { return m_choices; }

private:
    void chooseGroup(int index);
    void touchItem(int index);
    void redraw();
    const ts::ChoiceItem& items() const;

    TouchContext& m_context;
    Choices m_choices;
    Rows m_rows;
    EntryKey m_entry;
    bool m_categoryFlavours;
    QString m_group;
    ButtonStrip* m_sizes = nullptr;
    ButtonStrip* m_groups;
    ButtonStrip* m_items;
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
