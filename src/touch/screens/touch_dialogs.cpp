/*
 * Provides the touch-sized button and the modal windows for choices, promotions, flavours and
 * quantities. ChoiceDialog is the largest: its strips show rows read from the source, touches go
 * to m_choices, and redraw then takes ticks and summary from there, so the widgets hold no choice
 * of their own. The functions that follow it each run one window to its end and return the answer
 * or write it into their argument.
 */
#include "touch/screens/touch_dialogs.h"

#include "touch/screens/button_strip.h"

#include "common/installation.h"

#include "touch/rules/goods_touch.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace workshop::touch {

// Windows in other files find and style their buttons through this helper, and the checked colour
// is what shows a choice on checkable ones. Without a focus policy a touch leaves the keyboard
// focus where it is, for example in a text field being filled.
QPushButton* touchButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    // A finger needs more than the theme gives a mouse.
    button->setStyleSheet("QPushButton { min-height: 58px; min-width: 84px; font-size: 18px; }"
                          "QPushButton:checked { background: #ffd27f; }");
    return button;
}

namespace {

QHBoxLayout* okCancel(QDialog& dialog)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = touchButton("ok", "確定", &dialog);
    QPushButton* cancel = touchButton("cancel", "取消", &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace

// Builds the strips from top to bottom, then loads them. A meal has groups and items; the other
// kind also has sizes above them. The entry supplies the keys by which sizes and groups are found,
// and items follow the chosen group.
ChoiceDialog::ChoiceDialog(TouchContext& context, const EntryKey& entry, bool categoryFlavours, Rows rows,
                           QWidget* parent)
    : QDialog(parent), m_context(context), m_choices(context, entry, categoryFlavours), m_rows(rows),
      m_entry(entry), m_categoryFlavours(categoryFlavours)
{
    const bool meal = rows == Rows::Meal;
    setWindowTitle(meal ? "套餐選擇" : "規格及口味選擇");
    auto* layout = new QVBoxLayout(this);
    const QStringList pager{context.installation.wording("上頁", "PgUp"),
                            context.installation.wording("下頁", "PgDn")};
    // Errors raised while loading or handling a touch are shown as a message, and the window stays
    // open. Only Error is caught here; other exceptions pass through.
    const auto guard = [this](const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& error) {
            m_context.installation.msgbox(error.message());
        }
    };
    const QString tsmno = entry.tsmno.trimmed();
    if (!meal) {
        // Sizes are not paged: one page holds them all.
        m_sizes = new ButtonStrip(
            context.source, 6, "gbtns", 5, pager, guard,
            [this](int i) {
                m_choices.touchSize(m_sizes->row(i)[ts::tsmmgs.pkno].toInt());
                redraw();
            },
            this);
        // The ticks are asked from m_choices whenever a strip is drawn, so they follow the choice
        // even when the rows shown change.
        m_sizes->tickBy(
            [this](const Row& size) { return m_choices.size() == size[ts::tsmmgs.pkno].toInt(); });
        layout->addWidget(m_sizes);
    }
    m_groups = new ButtonStrip(
        context.source, 6, meal ? "gbtnp" : "gbtno", 5, pager, guard, [this](int i) { chooseGroup(i); },
        this);
    // The group rows come from one of three tables, depending on the kind of window. All are used
    // as GroupOfEntry, so the row's own table is cast to that to reach its gtstno.
    m_groups->tickBy([this](const Row& group) {
        return group[static_cast<const ts::GroupOfEntry&>(group.table()).gtstno] == m_group;
    });
    m_items = new ButtonStrip(
        context.source, 11, meal ? "gbtnpi" : "gbtnoi", 5, pager, guard, [this](int i) { touchItem(i); },
        this);
    // An item is looked up by its group together with its number, so choices made in one group
    // show again when the person comes back to it.
    m_items->tickBy([this](const Row& item) {
        return m_choices.isChosen(item[items().gtstno], item[items().pkno].toInt(), m_rows == Rows::Meal);
    });
    layout->addWidget(m_groups);
    layout->addWidget(m_items);
    m_summary = touchButton("summary", {}, this);
    m_summary->setEnabled(false);
    layout->addWidget(m_summary);
    layout->addLayout(okCancel(*this));

    // Loading comes after the summary button is made, because chooseGroup ends in redraw, which
    // writes to it.
    guard([&] {
        if (m_sizes)
            m_sizes->show({{&ts::tsmmgs,
                            {is(ts::tsmmgs.tsmno, tsmno), is(ts::tsmmgs.kpkno, entry.kpkno),
                             is(ts::tsmmgs.gpkno, entry.pkno)},
                            {Order(ts::tsmmgs.line_no)}},
                           &ts::tsmmgs.sizename,
                           {}},
                          [](const Row& size) {
                              return size[ts::tsmmgs.sizename].trimmed() + " $" +
                                     size[ts::tsmmgs.listprice].toString();
                          });
        // A meal takes its groups from tsmmgp even if categoryFlavours is set; otherwise that flag
        // decides between the category's table and the entry's own.
        const ts::GroupOfEntry& owner = meal ? ts::tsmmgp : categoryFlavours ? ts::tsmmkt : ts::tsmmgt;
        std::vector<Match> whose{is(owner.tsmno, tsmno), is(owner.kpkno, entry.kpkno)};
        // Flavours of the category are matched by tsmno and kpkno alone; the other two kinds also
        // need the entry's own number.
        if (meal || !categoryFlavours)
            whose.push_back(is(owner.gpkno, entry.pkno));
        m_groups->show({{&owner, whose}, &owner.pkname, {}},
                       [&owner](const Row& group) { return group[owner.pkname].trimmed(); });
        // The first group is opened at once so that its items show without a touch. With no groups
        // the item strip stays unfilled.
        if (m_groups->array().rows() && !m_groups->array().rows()->isEmpty())
            chooseGroup(0);
    });
    redraw();
}

// Both item tables share the ChoiceItem columns, so the rest of the class can work with either
// through this one choice.
const ts::ChoiceItem& ChoiceDialog::items() const
{
    return m_rows == Rows::Meal ? ts::tststgi : ts::tststm;
}

// Makes the group current and loads its items in line order. m_group must be set here, since
// touchItem passes it on with the item's number.
void ChoiceDialog::chooseGroup(int index)
{
    const Row& group = m_groups->row(index);
    m_group = group[static_cast<const ts::GroupOfEntry&>(group.table()).gtstno];
    const ts::ChoiceItem& table = items();
    m_items->show({{&table, {is(table.gtstno, m_group)}, {Order(table.line_no)}}, &table.pkgoodname, {}},
                  [&table](const Row& item) {
                      const Decimal price = item[table.addprice];
                      // A surcharge follows the name after " +", and an item without one shows its
                      // name alone.
                      return item[table.pkgoodname].trimmed() +
                             (price.isZero() ? QString() : " +" + price.toString());
                  });
    redraw();
}

void ChoiceDialog::touchItem(int index)
{
    const Row& item = m_items->row(index);
    const int pkno = item[items().pkno].toInt();
    // A meal item may ask for a quantity through the callback, starting from the value the choices
    // supply; a cancelled quantity window counts as 0. A flavour is passed on directly.
    if (m_rows == Rows::Meal)
        m_choices.touchMealItem(m_group, pkno, [this](const Decimal& start) {
            return askQuantity(start, this).value_or(Decimal());
        });
    else
        m_choices.touchFlavour(m_group, pkno);
    redraw();
}

void ChoiceDialog::redraw()
{
    // A meal window has no strip of sizes, hence the test for null.
    for (ButtonStrip* strip : {m_sizes, m_groups, m_items})
        if (strip)
            strip->redraw();
    // Empty parts are left out, so the summary has no stray separators: a size and a flavour text
    // give "size / flavour".
    QStringList said;
    for (const QString& part : {m_choices.sizeText(), m_choices.flavourText(), m_choices.mealText()})
        if (!part.isEmpty())
            said << part;
    m_summary->setText(said.join(" / "));
}

// Returns the quantity together with whether it was confirmed. The quantity comes back after a
// cancel as well, so the caller must look at the second value before using the first.
AddOnAnswer askAddOn(const AddOnOffer& offer, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("促銷加購");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QString("%1 已點 %2,可加購 %3 %4")
                                     .arg(offer.goodname.trimmed(), offer.counted.toString(),
                                          offer.addOnName.trimmed(), offer.maxqty.toString()),
                                 &dialog));
    Decimal quantity = 1;
    QPushButton* shown = touchButton("quantity", "1", &dialog);
    QPushButton* more = touchButton("more", "+", &dialog);
    QPushButton* less = touchButton("less", "-", &dialog);
    QObject::connect(more, &QPushButton::clicked, &dialog,
                     [&] { shown->setText((quantity += 1).toString()); });
    QObject::connect(less, &QPushButton::clicked, &dialog, [&] {
        // At 0 the button does nothing; from the starting 1, a first touch gives 0 and a second
        // leaves it there.
        if (quantity > 0)
            shown->setText((quantity -= 1).toString());
    });
    auto* row = new QHBoxLayout;
    row->addWidget(less);
    row->addWidget(shown);
    row->addWidget(more);
    layout->addLayout(row);
    layout->addLayout(okCancel(dialog));
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    return {quantity, confirmed};
}

// Several partners can be chosen at once. A cancel leaves the flags of the choices untouched,
// whereas OK sets each of them from its button, including those not pressed.
void askCombination(std::vector<CombinationChoice>& choices, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("組合促銷");
    auto* layout = new QVBoxLayout(&dialog);
    std::vector<QPushButton*> buttons;
    for (size_t i = 0; i < choices.size(); ++i) {
        QPushButton* button =
            touchButton(QString("partner%1").arg(i + 1),
                        QString("%1 X%2 $%3")
                            .arg(choices[i].goodname2.trimmed(), choices[i].selqty.toString(),
                                 choices[i].promprice.toString()),
                        &dialog);
        button->setCheckable(true);
        layout->addWidget(button);
        buttons.push_back(button);
    }
    layout->addLayout(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The buttons were added in the order of the choices, so one index serves both.
    for (size_t i = 0; i < choices.size(); ++i)
        choices[i].chosen = buttons[i]->isChecked();
}

// Touches change the window's state at once through touchWindowFlavour, and the widgets are then
// repainted from it. The return value tells only how the window was closed.
bool askFlavours(TouchContext& context, FlavourWindow& window, const QString& itemName, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(itemName.trimmed() + " 口味");
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    auto* chosen = new QLabel(&dialog);
    chosen->setObjectName("stextbox2");
    std::vector<QPushButton*> buttons;
    // A click has already toggled the button by itself, but the rules may have decided otherwise
    // or changed other buttons too. Setting all from the state corrects that. The list of flavours
    // must keep its length and order while the window is open.
    const auto repaint = [&] {
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setChecked(window.buttons[i].selected);
        chosen->setText(window.prem);
    };
    for (size_t i = 0; i < window.buttons.size(); ++i) {
        const FlavourButton& flavour = window.buttons[i];
        const QString price = surchargeText(flavour.addprice, decimalsOf(context.installation).price);
        QPushButton* button =
            touchButton(QString("gflavbtn%1").arg(i + 1),
                        flavour.name.trimmed() + (price.isEmpty() ? QString() : " " + price), &dialog);
        button->setCheckable(true);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, i] {
            touchWindowFlavour(context, window, int(i));
            repaint();
        });
        // Five buttons stand in a row: index 7 lands in row 1, column 2, counted from 0.
        grid->addWidget(button, int(i / 5), int(i % 5));
        buttons.push_back(button);
    }
    layout->addLayout(grid);
    layout->addWidget(chosen);
    layout->addLayout(okCancel(dialog));
    repaint();
    return dialog.exec() == QDialog::Accepted;
}

// Touching a promotion chooses it and closes the window. OK without a touch returns an empty
// string, the same as a cancel.
QString askPairing(const std::vector<QString>& promonos, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("搭配促銷");
    auto* layout = new QVBoxLayout(&dialog);
    QString chosen;
    for (const QString& number : promonos) {
        QPushButton* button = touchButton("promo" + number.trimmed(), number.trimmed(), &dialog);
        // The number is returned as it was passed in; the trimmed form serves the caption and the
        // object name.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, number] {
            chosen = number;
            dialog.accept();
        });
        layout->addWidget(button);
    }
    layout->addLayout(okCancel(dialog));
    return dialog.exec() == QDialog::Accepted ? chosen : QString();
}

// A keypad for whole numbers. The start value is shown but is not part of what is typed, so the
// first digit replaces it: with a start of 3, touching 1 and 2 gives 12, not 312.
std::optional<Decimal> askQuantity(const Decimal& start, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("數量");
    auto* layout = new QVBoxLayout(&dialog);
    QString typed;
    QPushButton* shown = touchButton("typed", start.toString(), &dialog);
    shown->setEnabled(false);
    layout->addWidget(shown);
    auto* keys = new QGridLayout;
    for (int digit = 0; digit <= 9; ++digit) {
        QPushButton* key = touchButton(QString("key%1").arg(digit), QString::number(digit), &dialog);
        QObject::connect(key, &QPushButton::clicked, &dialog,
                         [&, digit] { shown->setText(typed += QString::number(digit)); });
        // Lays the digits out like a calculator: 7 goes to row 0, column 0, then 5 to row 1,
        // column 1, and 1 to row 2, column 0. Zero stands below in the middle, beside the clear
        // key.
        keys->addWidget(key, digit == 0 ? 3 : (9 - digit) / 3, digit == 0 ? 1 : (digit - 1) % 3);
    }
    QPushButton* clear = touchButton("clear", "清除", &dialog);
    // Clearing empties the display, yet OK then still returns the start value, because nothing is
    // typed.
    QObject::connect(clear, &QPushButton::clicked, &dialog, [&] { shown->setText(typed = QString()); });
    keys->addWidget(clear, 3, 0);
    layout->addLayout(keys);
    layout->addLayout(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Typed text that does not parse also falls back to the start value. Only a cancel gives no
    // value, so callers can tell it from a confirmed 0.
    return typed.isEmpty() ? start : Decimal::parse(typed).value_or(start);
}

} // namespace workshop::touch
