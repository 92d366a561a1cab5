/*
 * Provides the widgets behind Editor and picks one by the kind of input. They share one cycle:
 * load() shows a value and remembers what the widget then holds, and typed() compares against
 * that, giving nothing when it is unchanged. Loading does not count as an edit, so onEdited is
 * kept quiet during it. It is called without a test for being empty, so the owner must set it
 * before the person can use the widget.
 */
#include "framework/editor.h"

#include "framework/theme.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QValidator>

namespace workshop {
namespace {

/// Keeps a text within its field's width while it is typed or pasted, and within its mask.
class WidthLimit : public QValidator {
public:
    WidthLimit(int width, bool capitals, QString mask, QObject* parent)
        : QValidator(parent), m_width(width), m_capitals(capitals), m_mask(std::move(mask))
    {
    }

    // Corrects the text in place and accepts it, so too long an entry is shortened rather than
    // refused. Widths are those of Big5, where a Chinese character takes two.
    State validate(QString& text, int& caret) const override
    {
        if (m_capitals)
            text = text.toUpper();
        if (!m_mask.isEmpty())
            return masked(text, caret);
        // What was just put in gives way, not the end of what was there.
        const QString behind = big5::left(text.mid(caret), m_width);
        // With width 6, pasting "12345" between "AB" and "CD" leaves 4 for the part before the
        // caret, giving "AB12CD". The caret is set before the tail is added back, so it stays
        // behind the pasted text.
        text = big5::left(text.left(caret), m_width - big5::width(behind));
        caret = text.size();
        text += behind;
        return Acceptable;
    }

private:
    /// Walks the mask over what was typed: a literal of the mask is taken where it was typed and put in where
    /// a character follows without it; a 9 refuses anything but a digit, a blank or a sign.
    State masked(QString& text, int& caret) const
    {
        QString shaped;
        int shapedCaret = -1;
        int place = 0;
        // With mask "99/99", "1234" becomes "12/34": at the slash the mask moves on but the typed
        // 3 waits for the next place. "12" gets no slash until another digit follows. Whatever is
        // typed beyond the mask's end is dropped.
        for (int typed = 0; typed < text.size() && place < m_mask.size();) {
            // Recorded once, since a literal that is put in leaves `typed` where it is and the
            // test would be met again.
            if (typed == caret && shapedCaret < 0)
                shapedCaret = shaped.size();
            const QChar pattern = m_mask[place];
            const QChar c = text[typed];
            // In a mask, 9 and X stand for typed characters, and X takes any; everything else is a
            // literal.
            if (pattern != '9' && pattern != 'X') {
                shaped += pattern;
                ++place;
                if (c == pattern)
                    ++typed;
                continue;
            }
            // Refuses the whole edit, and the line edit keeps its former text.
            if (pattern == '9' && !c.isDigit() && c != ' ' && c != '-' && c != '+')
                return Invalid;
            shaped += c;
            ++place;
            ++typed;
        }
        // The caret stood at the end, or in the part that was cut off.
        if (shapedCaret < 0)
            shapedCaret = shaped.size();
        text = shaped;
        caret = std::min(shapedCaret, static_cast<int>(text.size()));
        return Acceptable;
    }

    int m_width;
    bool m_capitals;
    QString m_mask;
};

class Box : public Editor {
public:
    Box(const InputSpec& spec, const Format& format, bool capitals) : m_format(format), m_limits(spec.limits)
    {
        const bool isText = format.type == ColumnType::Code || format.type == ColumnType::Text;
        // Other types get no validator; their text is judged when typed() reads it.
        if (isText)
            m_box->setValidator(m_limit = new WidthLimit(format.width, capitals, format.mask, m_box));
        if (format.isNumeric())
            m_box->setAlignment(Qt::AlignRight);
        if (spec.kind == InputSpec::Password)
            m_box->setEchoMode(QLineEdit::Password);
        // textEdited, unlike textChanged, is silent when the program sets the text, so load() does
        // not pass for an edit.
        QObject::connect(m_box, &QLineEdit::textEdited, m_box, [this] { onEdited(); });
    }

    QWidget* widget() const override { return m_box; }
    QString text() const override { return m_box->text(); }

    void load(const Value& value) override
    {
        // Remembered even when the box already shows this text; the early return then leaves caret
        // and selection alone.
        m_loaded = m_format.show(value);
        if (m_box->text() == m_loaded)
            return;
        m_box->setValidator(nullptr); // a stored value is shown as it is
        m_box->setText(m_loaded);
        // The box owns the validator as its parent, so detaching it did not delete it. For types
        // without one this sets null again.
        m_box->setValidator(m_limit);
        // Shows the beginning of a text that is longer than its box.
        m_box->setCursorPosition(0);
    }

    std::optional<Value> typed() const override
    {
        // Compares what is shown, not values, so a stored value that its format cannot show in
        // full is not rewritten when left untouched.
        if (text() == m_loaded)
            return std::nullopt;
        const Value value = m_format.read(text());
        // Both ends are allowed: with limits 1 and 12, 12 passes and 13 is refused. Limits belong
        // on numeric fields only, as std::get throws for any other type of value.
        if (m_limits &&
            (std::get<Decimal>(value) < m_limits->first || std::get<Decimal>(value) > m_limits->second))
            throw Refusal(QString("W請輸入 %1 至 %2 的數字").arg(m_limits->first).arg(m_limits->second));
        return value;
    }

    void setEditable(bool editable) override
    {
        m_box->setReadOnly(!editable);
        // The icons inside the box are its actions; they disappear while it is read-only.
        for (QAction* aid : m_box->actions())
            aid->setVisible(editable);
    }

    void activate(bool atEnd) override
    {
        m_box->setFocus();
        atEnd ? m_box->end(false) : m_box->selectAll();
    }

    void addAid(const Aid& aid) override
    {
        QAction* action = m_box->addAction(icon(aid.icon), QLineEdit::TrailingPosition);
        action->setToolTip(aid.tip);
        QObject::connect(action, &QAction::triggered, m_box, aid.action);
    }

    // Up and Down step the number in a field with limits and stop at the ends: with 1 to 12, Up on
    // 12 gives 13, which is clamped to 12. Without limits the keys are left to the screen.
    bool wantsKey(const QKeyEvent& event) override
    {
        const int step = event.key() == Qt::Key_Up ? 1 : event.key() == Qt::Key_Down ? -1 : 0;
        if (!m_limits || step == 0)
            return false;
        const Decimal stepped = Decimal::leading(text().left(9)) + step;
        m_box->setText(std::clamp<Decimal>(stepped, m_limits->first, m_limits->second).toString());
        m_box->selectAll();
        return true;
    }

    bool isAtEdge(bool left) const override
    {
        // A fully selected text counts as being at both edges, so right after activate() has
        // selected all, an arrow key can move on at once. An empty box is at both edges too.
        return m_box->selectedText() == text() || m_box->cursorPosition() == (left ? 0 : text().size());
    }

private:
    QLineEdit* m_box = new QLineEdit;
    QValidator* m_limit = nullptr;
    Format m_format;
    std::optional<std::pair<int, int>> m_limits;
    // The text as shown by the last load(), against which typed() tells whether anything changed.
    QString m_loaded;
};

/// `textget`
class MemoBox : public Editor {
public:
    /// `width` is that of a field which holds only so much; a memo has none.
    explicit MemoBox(std::optional<int> width) : m_width(width)
    {
        // textChanged also fires when load() sets the text; the flag keeps that from passing for
        // typing.
        QObject::connect(m_box, &QPlainTextEdit::textChanged, m_box, [this] {
            if (!m_loading)
                onEdited();
        });
    }

    QWidget* widget() const override { return m_box; }
    QString text() const override { return m_box->toPlainText(); }

    void load(const Value& value) override
    {
        m_loading = true;
        // Setting the same text again would lose the caret and the undo history.
        if (const QString stored = toText(value); stored != text())
            m_box->setPlainText(stored);
        m_loading = false;
        // Read back from the box, which may turn line ends into its own form; compared with the
        // stored text, an untouched memo could seem changed.
        m_loaded = text();
    }

    std::optional<Value> typed() const override
    {
        if (text() == m_loaded)
            return std::nullopt;
        // Trailing blanks are cut before measuring, so they cannot make a text too long. With
        // width 20, ten Chinese characters fit and eleven, at 22, are refused.
        const QString entered = trimmedRight(text());
        if (m_width && big5::width(entered) > *m_width)
            throw Refusal(
                QString("W內容太長,最多 %1 個中文字或 %2 個英數字").arg(*m_width / 2).arg(*m_width));
        return entered;
    }

    void setEditable(bool editable) override
    {
        m_box->setReadOnly(!editable);
        setLook(m_box, editable ? "" : "readOnly");
    }

    void activate(bool) override
    {
        m_box->setFocus();
        m_box->moveCursor(QTextCursor::End);
    }

    /// Enter starts a new line, but in an empty box it moves on as everywhere else.
    bool wantsKey(const QKeyEvent& event) override
    {
        const int key = event.key();
        const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // In a box with text, Up and Down move between its lines; in an empty one they are left to
        // the screen.
        return (isEnter || key == Qt::Key_Up || key == Qt::Key_Down) && !m_box->document()->isEmpty();
    }

private:
    std::optional<int> m_width;
    QPlainTextEdit* m_box = new QPlainTextEdit;
    QString m_loaded;
    bool m_loading = false;
};

/// Ticks, options and drop-down lists: the value is one of a few.
class Chooser : public Editor {
public:
    void load(const Value& value) override
    {
        show(value);
        // Remembers what the widget can express, not the value given. A stored value that matches
        // none of the choices is therefore not reported as changed until the person picks one.
        m_loaded = chosen();
    }
    std::optional<Value> typed() const override
    {
        return chosen() == m_loaded ? std::nullopt : std::optional(chosen());
    }
    QString text() const override { return toText(chosen()); }
    void setEditable(bool editable) override { widget()->setEnabled(editable); }

protected:
    virtual void show(const Value& value) = 0;
    virtual Value chosen() const = 0;

private:
    Value m_loaded;
};

/// `chkbox`
class Tick : public Chooser {
public:
    explicit Tick(const Format& format) : m_isNumber(format.isNumeric())
    {
        QObject::connect(m_box, &QCheckBox::clicked, m_box, [this] { onEdited(); });
    }
    QWidget* widget() const override { return m_box; }
    QString text() const override { return m_box->isChecked() ? "1" : "0"; }
    void setCaption(const QString& caption) override { m_box->setText(caption); }

private:
    // In a numeric field exactly 1 is ticked, and any other number shows as unticked.
    void show(const Value& value) override { m_box->setChecked(value == valueFor(true)); }
    Value chosen() const override { return valueFor(m_box->isChecked()); }
    Value valueFor(bool on) const { return m_isNumber ? Value(Decimal(on ? 1 : 0)) : Value(on); }

    QCheckBox* m_box = new QCheckBox;
    bool m_isNumber;
};

/// `opkey`
class Options : public Chooser {
public:
    // Button ids count from 0 and values from m_first: with m_first 1, the third button has id 2
    // and stands for 3.
    explicit Options(const InputSpec& spec)
        : m_first(spec.firstOption), m_count(spec.options.size()), m_stacked(spec.stacked)
    {
        m_frame->setObjectName("options");
        auto* layout = new QBoxLayout(m_stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, m_frame);
        layout->setContentsMargins(4, 0, 4, 0);
        for (int place = 0; place < m_count; ++place) {
            auto* option = new QRadioButton(spec.options[place]);
            m_group->addButton(option, place);
            layout->addWidget(option);
        }
        QObject::connect(m_group, &QButtonGroup::idClicked, m_frame, [this] { onEdited(); });
    }
    QWidget* widget() const override { return m_frame; }
    QString text() const override { return m_group->checkedButton() ? m_group->checkedButton()->text() : ""; }

    bool wantsKey(const QKeyEvent& event) override
    {
        const int key = event.key();
        // Up and Down belong to the options only when these are stacked; in a row they are left to
        // the screen.
        const bool back = key == Qt::Key_Left || (m_stacked && key == Qt::Key_Up);
        const bool on = key == Qt::Key_Right || key == Qt::Key_Space || (m_stacked && key == Qt::Key_Down);
        const int step = on - back;
        // Goes round at the ends: of three, on from id 2 gives 3 % 3 = 0, and back from 0 gives
        // (-1 + 3) % 3 = 2. With none chosen the id is -1; the max() keeps a step back from
        // reaching -2, so it lands on the last. click() is used because it reports the change as a
        // mouse click would.
        if (step != 0)
            m_group->button((std::max(m_group->checkedId() + step, -1) + m_count) % m_count)->click();
        return step != 0;
    }

private:
    void show(const Value& value) override
    {
        m_group->setExclusive(false); // a new record has none chosen
        for (int place = 0; place < m_count; ++place)
            m_group->button(place)->setChecked(value == Value(Decimal(place + m_first)));
        // Switched on again so that the person's next choice clears the one before.
        m_group->setExclusive(true);
    }
    // With none chosen the id is -1, which gives m_first - 1, for instance 0 where options start
    // at 1.
    Value chosen() const override { return Decimal(m_group->checkedId() + m_first); }

    QFrame* m_frame = new QFrame;
    // The group is a child of the frame, so the frame must stay declared first.
    QButtonGroup* m_group = new QButtonGroup(m_frame);
    int m_first;
    int m_count;
    bool m_stacked;
};

/// `combo`
class DropDown : public Chooser {
public:
    DropDown(const InputSpec& spec, const Format& format)
        : m_first(spec.firstOption), m_isNumber(format.isNumeric())
    {
        m_box->addItems(spec.options);
        m_box->setMaxVisibleItems(20);
        m_box->setItemDelegate(new QStyledItemDelegate(m_box)); // the box's own ignores the theme
        // activated comes from the person's choice only, not from setCurrentIndex() in show().
        QObject::connect(m_box, &QComboBox::activated, m_box, [this] { onEdited(); });
    }
    QWidget* widget() const override { return m_box; }
    QString text() const override { return m_box->currentText(); }
    bool wantsKey(const QKeyEvent& event) override
    {
        // Keeps the arrows for moving through the list, not between fields.
        return event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
    }

private:
    void show(const Value& value) override
    {
        // A number is turned into a place: with m_first 1, 3 selects index 2. A text that is not
        // in the list gives -1, which leaves nothing selected.
        m_box->setCurrentIndex(m_isNumber ? std::get<Decimal>(value).toInt() - m_first
                                          : m_box->findText(toText(value)));
    }
    Value chosen() const override
    {
        return m_isNumber ? Value(Decimal(m_box->currentIndex() + m_first)) : Value(text());
    }

    QComboBox* m_box = new QComboBox;
    int m_first;
    bool m_isNumber;
};

} // namespace

// For editors without a caret, where `atEnd` makes no difference.
void Editor::activate(bool)
{
    widget()->setFocus(Qt::TabFocusReason);
}

std::unique_ptr<Editor> Editor::make(const InputSpec& spec, const Format& format, bool capitals)
{
    switch (spec.kind) {
    case InputSpec::Memo:
        // A Memo input on a column of another type takes over that column's width when spec.like
        // is set; otherwise the length is unlimited.
        return std::make_unique<MemoBox>(
            spec.like && format.type != ColumnType::Memo ? std::optional(format.width) : std::nullopt);
    case InputSpec::Tick:
        return std::make_unique<Tick>(format);
    case InputSpec::Options:
        return std::make_unique<Options>(spec);
    case InputSpec::DropDown:
        return std::make_unique<DropDown>(spec, format);
    default:
        // Plain and password fields both end here. `capitals` matters to this class alone, and in
        // it only to Code and Text columns.
        return std::make_unique<Box>(spec, format, capitals);
    }
}

} // namespace workshop
