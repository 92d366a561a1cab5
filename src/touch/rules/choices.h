// The choices made for one goods entry on the choice screens: its size, its flavour items and the items of a
// set meal. They are kept as lists; the strings that the goods button reads are made when they are handed
// back.
#pragma once

#include "store/table.h"
#include "touch/rules/touch_host.h"

#include <functional>

namespace workshop::touch {

class Choices {
public:
    /// `categoryFlavours`: the flavour groups are the category's, not the entry's.
    Choices(TouchContext& context, EntryKey entry, bool categoryFlavours = false);

    struct Item {
        QString gtstno;
        int pkno = 0;
        Decimal quantity; ///< set-meal items
        QString key() const;
    };

    /// Ticks the size, or unticks it when it is the one ticked.
    void touchSize(int pkno);
    /// Ticks or unticks a flavour item of a group. False with the message shown when the group's maximum
    /// is reached.
    bool touchFlavour(const QString& gtstno, int pkno);
    /// The same for a set-meal item; `askQuantity` gives the quantity of an item that asks for one.
    bool touchMealItem(const QString& gtstno, int pkno,
                       const std::function<Decimal(const Decimal&)>& askQuantity = {});

    std::optional<int> size() const { return m_size; }
    bool isChosen(const QString& gtstno, int pkno, bool meal) const;
    Decimal quantityOf(const QString& gtstno, int pkno) const;

    QString sizeText() const { return m_sizeText; }
    Decimal sizePrice() const { return m_sizePrice; }
    QString flavourText() const { return m_flavourText; }
    Decimal flavourPrice() const { return m_flavourPrice; }
    QString mealText() const { return m_mealText; }
    Decimal mealPrice() const { return m_mealPrice; }

    /// What the goods button receives.
    SizeFlavourAnswer sizeAndFlavours(bool confirmed) const;
    MealAnswer meal() const;

private:
    bool touchItem(std::vector<Item>& chosen, const Table& table, const QString& gtstno, int pkno,
                   const std::function<Decimal(const Decimal&)>& askQuantity);
    void describeFlavours();
    void describeMeal(const QString& touchedGroup);

    TouchContext& m_context;
    EntryKey m_entry;
    bool m_categoryFlavours;
    std::optional<int> m_size;
    QString m_sizeText;
    Decimal m_sizePrice;
    std::vector<Item> m_flavours;
    std::vector<Item> m_mealItems;
    QString m_flavourText, m_mealText;
    Decimal m_flavourPrice, m_mealPrice;
};

} // namespace workshop::touch
