// Fields that edit a piece of a draft in place, so that every keystroke shows on the page and can be undone.
#pragma once

#include "framework/input.h"
#include "reports/designer/layout_draft.h"

namespace workshop {

/// Each asks the person, and gives nothing when that is cancelled.
struct DesignPickers {
    std::function<std::optional<QString>()> field, picture;
};

/// `Owner` is the piece: the layout itself, its paper, the selected column.
template <class Owner>
class PropertyFields {
public:
    /// `find` takes a Layout, constant or not. It is called only while `isShown`.
    PropertyFields(LayoutDraft& draft, DesignPickers pickers, Predicate isShown, auto find)
        : m_draft(&draft), m_pickers(std::move(pickers)), m_isShown(std::move(isShown)), m_read(find),
          m_write(find)
    {
    }

    /// The same, for fields that only some such pieces have.
    PropertyFields when(std::function<bool(const Owner&)> holds) const
    {
        PropertyFields some = *this;
        some.m_isShown = [all = *this, holds] { return all.m_isShown() && holds(all.owner()); };
        return some;
    }

    /// `get` gives a QString, a Decimal or a bool, and `set` takes the same.
    template <class Get, class Set>
    Input custom(const QString& caption, Get get, Set set) const
    {
        using Type = std::invoke_result_t<Get, const Owner&>;
        InputSpec spec{caption};
        spec.get = [self = *this, get] { return self.m_isShown() ? get(self.owner()) : Type(); };
        spec.set = [self = *this, set, caption](const Value& value) {
            if (self.m_isShown())
                self.m_draft->change(
                    [&](Layout& layout) { set(self.m_write(layout), std::get<Type>(value)); }, caption);
        };
        spec.shownWhen = m_isShown;
        spec.onType = [] {}; // takes the value over at every keystroke
        if constexpr (std::same_as<Type, Decimal>)
            return Input(spec).width(9).chars(6);
        else
            return Input(spec).width(1000);
    }

    Input words(const QString& caption, auto member) const
    {
        return custom(
            caption, [member](const Owner& owner) { return QString(std::invoke(member, owner)); },
            [member](Owner& owner, const QString& text) { std::invoke(member, owner) = text; });
    }

    /// Its button adds a field, in braces, to what has been typed.
    Input text(const QString& caption, auto member) const
    {
        const auto append = [pick = m_pickers.field](const QString& typed) {
            const auto name = pick();
            return name ? std::optional(typed + '{' + *name + '}') : std::nullopt;
        };
        return words(caption, member).search(append, "插入欄位").tip("{ } 裡的欄位會換成資料");
    }

    Input formula(const QString& caption, QString Owner::*member) const
    {
        return words(caption, member)
            .search([pick = m_pickers.field](const QString&) { return pick(); }, "選擇欄位");
    }

    Input condition() const
    {
        return formula("列印條件", &Owner::when).tip("空白表示一律列印;填欄位,則有資料才列印");
    }

    Input tick(const QString& caption, bool Owner::*member) const
    {
        return custom(
            caption, [member](const Owner& owner) { return owner.*member; },
            [member](Owner& owner, bool on) { owner.*member = on; });
    }

    template <class Number>
    Input number(const QString& caption, Number Owner::*member) const
    {
        return custom(
            caption, [member](const Owner& owner) { return toDecimal(static_cast<double>(owner.*member)); },
            [member](Owner& owner, const Decimal& number) {
                owner.*member = static_cast<Number>(std::clamp(number.toDouble(), 0.0, 5000.0));
            });
    }

    template <class Enum>
    Input choice(const QString& caption, Enum Owner::*member, const QStringList& names) const
    {
        return custom(
                   caption, [member](const Owner& owner) { return Decimal(static_cast<int>(owner.*member)); },
                   [member](Owner& owner, const Decimal& place) {
                       owner.*member = static_cast<Enum>(place.toInt());
                   })
            .oneOf(names);
    }

    /// Of a text that is one of `words`.
    Input choice(const QString& caption, QString Owner::*member, const QStringList& names,
                 const QStringList& words) const
    {
        return custom(
                   caption, [=](const Owner& owner) { return Decimal(words.indexOf(owner.*member)); },
                   [=](Owner& owner, const Decimal& place) { owner.*member = words.value(place.toInt()); })
            .oneOf(names);
    }

    static Decimal toDecimal(double number) { return Decimal::leading(QString::number(number, 'f', 2)); }

private:
    const Owner& owner() const { return m_read(m_draft->layout()); }

    LayoutDraft* m_draft;
    DesignPickers m_pickers;
    Predicate m_isShown;
    std::function<const Owner&(const Layout&)> m_read;
    std::function<Owner&(Layout&)> m_write;
};

} // namespace workshop
