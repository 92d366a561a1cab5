#include "touch/screens/touch_dialogs.h"

#include "common/installation.h"

#include "touch/rules/goods_touch.h"
#include "touch/rules/touch_source.h"
#include "touch/rules/touch_tables.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace workshop::touch {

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

ChoiceDialog::ChoiceDialog(TouchContext& context, const EntryKey& entry, bool categoryFlavours, Rows rows,
                           QWidget* parent)
    : QDialog(parent), m_context(context), m_choices(context, entry, categoryFlavours)
{
    setWindowTitle(rows == Rows::Meal ? "套餐選擇" : "規格及口味選擇");
    auto* layout = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    layout->addLayout(m_grid);
    TouchSource& source = context.source;
    const QString tsmno = entry.tsmno.trimmed();
    if (rows == Rows::SizesAndFlavours) {
        addRow("規格",
               source.rows({&ts::tsmmgs,
                            {is(ts::tsmmgs.tsmno, tsmno), is(ts::tsmmgs.kpkno, entry.kpkno),
                             is(ts::tsmmgs.gpkno, entry.pkno)},
                            {Order(ts::tsmmgs.line_no)}}),
               "size");
        const ts::GroupOfEntry& owner = categoryFlavours ? ts::tsmmkt : ts::tsmmgt;
        std::vector<Match> whose{is(owner.tsmno, tsmno), is(owner.kpkno, entry.kpkno)};
        if (!categoryFlavours)
            whose.push_back(is(owner.gpkno, entry.pkno));
        for (const Row& group : source.rows({&owner, whose}))
            addRow(
                group[owner.pkname].trimmed(),
                source.rows(
                    {&ts::tststm, {is(ts::tststm.gtstno, group[owner.gtstno])}, {Order(ts::tststm.line_no)}}),
                "flavour");
    } else {
        for (const Row& group : source.rows({&ts::tsmmgp,
                                             {is(ts::tsmmgp.tsmno, tsmno), is(ts::tsmmgp.kpkno, entry.kpkno),
                                              is(ts::tsmmgp.gpkno, entry.pkno)}}))
            addRow(group[ts::tsmmgp.pkname].trimmed(),
                   source.rows({&ts::tststgi,
                                {is(ts::tststgi.gtstno, group[ts::tsmmgp.gtstno])},
                                {Order(ts::tststgi.line_no)}}),
                   "meal");
    }
    m_summary = touchButton("summary", {}, this);
    m_summary->setEnabled(false);
    layout->addWidget(m_summary);
    layout->addLayout(okCancel(*this));
    repaint();
}

void ChoiceDialog::addRow(const QString& caption, const RowSet& items, const QString& kind)
{
    if (items.isEmpty())
        return;
    auto* label = new QLabel(caption, this);
    label->setMinimumWidth(80);
    m_grid->addWidget(label, m_row, 0);
    int column = 1;
    for (const Row& item : items) {
        const bool isSize = kind == "size";
        const ts::ChoiceItem& choices = kind == "meal" ? ts::tststgi : ts::tststm;
        const int pkno = isSize ? item[ts::tsmmgs.pkno].toInt() : item[choices.pkno].toInt();
        const QString gtstno = isSize ? QString() : item[choices.gtstno];
        const QString name =
            isSize ? item[ts::tsmmgs.sizename].trimmed() : item[choices.pkgoodname].trimmed();
        const Decimal price = isSize ? item[ts::tsmmgs.listprice] : item[choices.addprice];
        const QString text = name + (price.isZero() ? QString() : (isSize ? " $" : " +") + price.toString());
        QPushButton* button = touchButton(QString("%1:%2:%3").arg(kind, gtstno).arg(pkno), text, this);
        button->setCheckable(true);
        m_grid->addWidget(button, m_row, column++);
        std::function<bool()> isChosen;
        if (isSize) {
            connect(button, &QPushButton::clicked, this, [this, pkno] {
                m_choices.touchSize(pkno);
                repaint();
            });
            isChosen = [this, pkno] { return m_choices.size() == pkno; };
        } else {
            const bool meal = kind == "meal";
            connect(button, &QPushButton::clicked, this, [this, gtstno, pkno, meal] {
                try {
                    if (meal)
                        m_choices.touchMealItem(gtstno, pkno, [this](const Decimal& start) {
                            return askQuantity(start, this).value_or(Decimal());
                        });
                    else
                        m_choices.touchFlavour(gtstno, pkno);
                } catch (const ServerFailure& failure) {
                    m_context.installation.msgbox(failure.message());
                }
                repaint();
            });
            isChosen = [this, gtstno, pkno, meal] { return m_choices.isChosen(gtstno, pkno, meal); };
        }
        m_buttons.emplace_back(button, isChosen);
    }
    ++m_row;
}

void ChoiceDialog::repaint()
{
    for (const auto& [button, isChosen] : m_buttons)
        button->setChecked(isChosen());
    QStringList said;
    for (const QString& part : {m_choices.sizeText(), m_choices.flavourText(), m_choices.mealText()})
        if (!part.isEmpty())
            said << part;
    m_summary->setText(said.join(" / "));
}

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
    for (size_t i = 0; i < choices.size(); ++i)
        choices[i].chosen = buttons[i]->isChecked();
}

bool askFlavours(TouchContext& context, FlavourWindow& window, const QString& itemName, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(itemName.trimmed() + " 口味");
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    auto* chosen = new QLabel(&dialog);
    chosen->setObjectName("stextbox2");
    std::vector<QPushButton*> buttons;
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
        grid->addWidget(button, int(i / 5), int(i % 5));
        buttons.push_back(button);
    }
    layout->addLayout(grid);
    layout->addWidget(chosen);
    layout->addLayout(okCancel(dialog));
    repaint();
    return dialog.exec() == QDialog::Accepted;
}

QString askPairing(const std::vector<QString>& promonos, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("搭配促銷");
    auto* layout = new QVBoxLayout(&dialog);
    QString chosen;
    for (const QString& number : promonos) {
        QPushButton* button = touchButton("promo" + number.trimmed(), number.trimmed(), &dialog);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, number] {
            chosen = number;
            dialog.accept();
        });
        layout->addWidget(button);
    }
    layout->addLayout(okCancel(dialog));
    return dialog.exec() == QDialog::Accepted ? chosen : QString();
}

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
        keys->addWidget(key, digit == 0 ? 3 : (9 - digit) / 3, digit == 0 ? 1 : (digit - 1) % 3);
    }
    QPushButton* clear = touchButton("clear", "清除", &dialog);
    QObject::connect(clear, &QPushButton::clicked, &dialog, [&] { shown->setText(typed = QString()); });
    keys->addWidget(clear, 3, 0);
    layout->addLayout(keys);
    layout->addLayout(okCancel(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return typed.isEmpty() ? start : Decimal::parse(typed).value_or(start);
}

} // namespace workshop::touch
