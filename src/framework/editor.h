// The widgets in which a value is typed or chosen. The same ones serve a form and the cells of a grid.
#pragma once

#include "framework/input.h"

class QKeyEvent;
class QWidget;

namespace workshop {

class Editor {
public:
    /// A small icon inside a box.
    struct Aid {
        QString icon, tip;
        std::function<void()> action;
    };

    static std::unique_ptr<Editor> make(const InputSpec& spec, const Format& format, bool capitals);
    virtual ~Editor() = default;

    virtual QWidget* widget() const = 0;
    virtual void load(const Value& value) = 0;
    /// What was typed since load(), if anything. Throws Refusal when it is no valid value.
    virtual std::optional<Value> typed() const = 0;
    virtual QString text() const = 0;
    virtual void setEditable(bool editable) = 0;

    /// Takes the focus, ready for typing over the value or, with `atEnd`, behind it.
    virtual void activate(bool atEnd);
    virtual void setCaption(const QString&) {}
    virtual void addAid(const Aid&) {}
    /// True when the key is the editor's own and the screen must leave it alone.
    virtual bool wantsKey(const QKeyEvent&) { return false; }
    /// Whether an arrow key has nowhere to go within the text.
    virtual bool isAtEdge(bool /*left*/) const { return true; }

    /// Called when the person has changed something.
    std::function<void()> onEdited;
};

} // namespace workshop
