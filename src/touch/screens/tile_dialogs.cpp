/*
 * Builds modal windows that let a person adjust a request by touch and report whether it was
 * confirmed. Each runs its own event loop through exec(), so locals captured by the button
 * handlers live as long as the window. The process window works on its own widgets and copies the
 * result back after OK, whereas the assembly window edits the quantities of the request directly.
 */
#include "touch/screens/tile_dialogs.h"

#include "touch/screens/touch_dialogs.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace workshop::touch {

namespace {

// Accept and reject end the dialog's exec(), whose result the callers test. The row has no parent
// until the caller adds it to a layout.
QHBoxLayout* confirmRow(QDialog& dialog)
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

/// A quantity between "-" and "+" buttons, never below 0.
QHBoxLayout* stepper(QDialog& dialog, const QString& name, Decimal& quantity,
                     const std::function<void()>& changed)
{
    // The handlers keep a reference to the quantity, so the variable must outlive the dialog,
    // while the callback is copied. The callback also runs when "-" is touched at 0 and nothing
    // changes.
    auto* row = new QHBoxLayout;
    QPushButton* less = touchButton(name + "less", "-", &dialog);
    auto* shown = new QLabel(quantity.toString(), &dialog);
    shown->setObjectName(name);
    shown->setAlignment(Qt::AlignCenter);
    shown->setMinimumWidth(90);
    QFont large = shown->font();
    large.setPixelSize(24);
    large.setBold(true);
    shown->setFont(large);
    QPushButton* more = touchButton(name + "more", "+", &dialog);
    QObject::connect(less, &QPushButton::clicked, &dialog, [&quantity, shown, changed] {
        if (quantity > 0)
            shown->setText((quantity -= 1).toString());
        changed();
    });
    QObject::connect(more, &QPushButton::clicked, &dialog, [&quantity, shown, changed] {
        shown->setText((quantity += 1).toString());
        changed();
    });
    row->addWidget(less);
    row->addWidget(shown);
    row->addWidget(more);
    return row;
}

} // namespace

bool askProcessSteps(ProcessSelection& selection, int priceDecimals, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("加工項目");
    dialog.setMinimumWidth(560);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(selection.goodno + " " + selection.goodname, &dialog));
    auto* grid = new QGridLayout;
    std::vector<QPushButton*> chosen;
    std::vector<QLineEdit*> specs;
    // A step without a row of its own costs nothing extra.
    const auto stepPrice = [&](size_t i) {
        return selection.steps[i].row ? (*selection.steps[i].row)[ts::prbitem.saleprice] : Decimal();
    };
    QLineEdit* price = new QLineEdit(&dialog);
    price->setObjectName("price");
    price->setMinimumHeight(44);
    // The price can be typed in the keyed variant alone; otherwise it is just the computed sum.
    price->setReadOnly(!selection.keyed);
    // The price is summed afresh from the base price and the checked steps, so toggling leaves no
    // rounding behind: a base of 100 with steps of 20 and 15 gives 135. It replaces the text of
    // the field, so a price typed by hand is lost when a step is toggled afterwards.
    const auto reprice = [&] {
        Decimal sum = selection.basePrice;
        for (size_t i = 0; i < chosen.size(); ++i)
            if (chosen[i]->isChecked())
                sum += stepPrice(i);
        price->setText(sum.toString(priceDecimals));
    };
    for (size_t i = 0; i < selection.steps.size(); ++i) {
        const ProcessStep& step = selection.steps[i];
        // A step without a name shows its number, so no button is blank.
        const QString text = step.mkname.isEmpty() ? QString::number(step.pkno) : step.mkname;
        QPushButton* button = touchButton(QString("step%1").arg(i + 1), text, &dialog);
        button->setCheckable(true);
        QObject::connect(button, &QPushButton::toggled, &dialog, reprice);
        grid->addWidget(button, int(i), 0);
        chosen.push_back(button);
        auto* spec = new QLineEdit(&dialog);
        spec->setObjectName(QString("spec%1").arg(i + 1));
        spec->setPlaceholderText("規格");
        spec->setMinimumHeight(44);
        // Hidden fields stay in the list, which keeps specs and steps on the same index; their
        // text is simply empty.
        spec->setVisible(selection.keyed);
        grid->addWidget(spec, int(i), 1);
        specs.push_back(spec);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    Decimal quantity = 1;
    auto* amounts = new QGridLayout;
    amounts->addWidget(new QLabel("數量", &dialog), 0, 0);
    amounts->addLayout(stepper(dialog, "quantity", quantity, [] {}), 0, 1);
    amounts->addWidget(new QLabel("單價", &dialog), 1, 0);
    amounts->addWidget(price, 1, 1);
    layout->addLayout(amounts);
    layout->addLayout(confirmRow(dialog));
    // Nothing is checked yet, so this first call shows the base price.
    reprice();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The selection is written from here on, so a cancel leaves it as the caller passed it.
    // Buttons, fields and steps share one index.
    for (size_t i = 0; i < selection.steps.size(); ++i) {
        selection.steps[i].chosen = chosen[i]->isChecked();
        selection.steps[i].mkspec = specs[i]->text().trimmed();
    }
    selection.quantity = quantity;
    // The price is read back from the field, which covers both the computed and the typed one;
    // text that is not a number gives 0.
    selection.price = Decimal::parse(price->text().trimmed()).value_or(Decimal());
    return true;
}

bool askAssembly(AssemblyRequest& request, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("組合內容");
    dialog.setMinimumWidth(480);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        new QLabel(request.goodno + " " + request.goodname + " X" + request.quantity.toString(), &dialog));
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < request.parts.size(); ++i) {
        // The stepper works on this very element, so the parts must not be added to, removed or
        // moved while the window is open.
        AssemblyPart& part = request.parts[i];
        grid->addWidget(new QLabel(part.goodname.isEmpty() ? part.goodno : part.goodname, &dialog), int(i),
                        0);
        grid->addLayout(stepper(dialog, QString("part%1").arg(i + 1), part.quantity, [] {}), int(i), 1);
    }
    if (request.parts.empty())
        grid->addWidget(new QLabel("此組合沒有內容", &dialog), 0, 0);
    layout->addLayout(grid);
    layout->addLayout(confirmRow(dialog));
    return dialog.exec() == QDialog::Accepted;
}

int askPeople(QWidget* parent)
{
    // Confirming without typing returns the start value, here 0, so it ends in the same 0 as a
    // cancel.
    const std::optional<Decimal> people = askQuantity(0, parent);
    return people && *people > 0 ? people->toInt() : 0;
}

} // namespace workshop::touch
