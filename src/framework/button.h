// The declaration of a button: button("覆製", [this] { copy(); }).key('Q').whileEditing()
#pragma once

#include "common/rights.h"
#include "framework/hook.h"

namespace workshop {

struct ButtonSpec {
    enum When { Always, Editing, Browsing };

    QString caption;
    std::function<void()> action;
    QString name, icon, tip, opens;
    char accessKey = 0;
    int functionKey = 0;
    When when = Always;
    std::optional<Right> right;
    Predicate enabledWhen;
    bool shown = true;
    bool checks = true;
    bool primary = false;
};

class Button {
public:
    Button(QString caption, std::function<void()> action) : m_spec{std::move(caption), std::move(action)} {}

    /// What scripts and the change log call it.
    Button& named(const QString& name) { return with(&ButtonSpec::name, name); }
    Button& icon(const QString& name) { return with(&ButtonSpec::icon, name); }
    Button& tip(const QString& text) { return with(&ButtonSpec::tip, text); }
    /// Alt with this letter presses it.
    Button& key(char letter) { return with(&ButtonSpec::accessKey, letter); }
    Button& functionKey(Qt::Key key) { return with(&ButtonSpec::functionKey, key); }
    Button& whileEditing() { return with(&ButtonSpec::when, ButtonSpec::Editing); }
    Button& whileBrowsing() { return with(&ButtonSpec::when, ButtonSpec::Browsing); }
    Button& enabledWhen(Predicate test) { return with(&ButtonSpec::enabledWhen, std::move(test)); }
    Button& shownIf(bool shown) { return with(&ButtonSpec::shown, shown); }
    /// Hidden, and dead, without this right of the screen.
    Button& needs(Right right) { return with(&ButtonSpec::right, right); }
    /// Greyed while no such screen is registered.
    Button& opens(const QString& screen) { return with(&ButtonSpec::opens, screen); }
    /// For undo and cancel: the field being typed is not checked first.
    Button& unchecked() { return with(&ButtonSpec::checks, false); }
    /// Painted in the accent colour; Enter in the last field leads to it.
    Button& primary() { return with(&ButtonSpec::primary, true); }

    const ButtonSpec& spec() const { return m_spec; }

private:
    template <class Member, class T>
    Button& with(Member member, T&& value)
    {
        m_spec.*member = std::forward<T>(value);
        return *this;
    }

    ButtonSpec m_spec;
};

inline Button button(QString caption, std::function<void()> action)
{
    return {std::move(caption), std::move(action)};
}

} // namespace workshop
