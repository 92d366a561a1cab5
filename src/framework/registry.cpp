#include "framework/registry.h"

#include "core/error.h"

namespace workshop {

void Registry::add(const QString& name, Factory make, std::optional<RightsKey> key)
{
    if (!m_screens.try_emplace(name.toLower(), Registered{name, std::move(make), key}).second)
        throw Error("two screens are named " + name);
}

void Registry::setMenuKey(const QString& name, RightsKey key)
{
    if (const auto found = m_screens.find(name.toLower());
        found != m_screens.end() && !found->second.key && !found->second.menuKey)
        found->second.menuKey = key;
}

void Registry::requireAlso(const QString& name, RightsKey key)
{
    if (const auto found = m_screens.find(name.toLower()); found != m_screens.end())
        found->second.alsoNeeds = key;
}

const Registry::Registered* Registry::find(const QString& name) const
{
    const auto found = m_screens.find(name.toLower());
    return found == m_screens.end() ? nullptr : &found->second;
}

Registry::Procedure Registry::procedure(const QString& name) const
{
    const auto found = m_procedures.find(name);
    return found == m_procedures.end() ? Procedure() : found->second;
}

QStringList Registry::names() const
{
    QStringList names;
    for (const auto& [lowered, registered] : m_screens)
        names << registered.name;
    return names;
}

} // namespace workshop
