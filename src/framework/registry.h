// Every screen by name, with its rights key. The menu, the desktops, buttons and scripts all open through it.
#pragma once

#include "common/rights.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace workshop {

class Screen;
class Workspace;

/// What a screen is opened with.
struct Opening {
    Workspace& workspace;
    QString name;
    /// The typed code for a pick list, the record to show for a master form or a document.
    QString value;
    Rights rights;
    std::optional<RightsKey> key;
    /// What a `TypedWindow` was given; read it through that.
    std::any arguments;
};

class Registry {
public:
    using Factory = std::function<std::unique_ptr<Screen>(const Opening&)>;
    using Procedure = std::function<void(Workspace&, const QString& value)>;
    struct Registered {
        QString name;
        Factory make;
        std::optional<RightsKey> key;
        /// The function that the menu opens it under, for a screen without a key of its own.
        std::optional<RightsKey> menuKey = {};
        /// A further function whose right to open it takes as well, wherever it is opened from.
        std::optional<RightsKey> alsoNeeds = {};
        /// What the same user would be given from the menu.
        std::optional<RightsKey> keyFromMenu() const { return key ? key : menuKey; }
    };

    /// Throws Error when the name is taken.
    void add(const QString& name, Factory make, std::optional<RightsKey> key = {});

    /// A screen class that is made from an Opening alone.
    template <class ScreenClass>
    void add(const QString& name, std::optional<RightsKey> key = {})
    {
        add(
            name, [](const Opening& opening) { return std::make_unique<ScreenClass>(opening); }, key);
    }

    /// Members of a family, declared as constants: pick lists, code lists and the like.
    template <class... Declarations>
    void declare(const Declarations&... declarations)
    {
        (declareOne(declarations), ...);
    }

    /// Work that has no window of its own, for callers that cannot link to it: "backup7", "callerpoll".
    void addProcedure(const QString& name, Procedure procedure) { m_procedures[name] = std::move(procedure); }
    /// Empty when there is none.
    Procedure procedure(const QString& name) const;

    /// Records the menu's function for a screen registered without a key; nothing for an unknown name.
    void setMenuKey(const QString& name, RightsKey key);
    /// The screen opens only for a user who may also open the function `key`; nothing for an unknown name.
    void requireAlso(const QString& name, RightsKey key);

    /// Every function that a right can be given for, which the users' rights rows follow; the shell sets
    /// them.
    void setMenuFunctions(FunctionList functions) { m_menuFunctions = std::move(functions); }
    const FunctionList& menuFunctions() const { return m_menuFunctions; }

    /// In any letter case; null when there is none.
    const Registered* find(const QString& name) const;
    QStringList names() const;

private:
    FunctionList m_menuFunctions;
    template <class Declaration>
    void declareOne(const Declaration& declaration)
    {
        std::optional<RightsKey> key;
        if constexpr (requires { declaration.rightsKey; })
            key = declaration.rightsKey;
        add(
            declaration.name, [&declaration](const Opening& opening) { return declaration.make(opening); },
            key);
    }

    std::map<QString, Registered> m_screens;
    std::map<QString, Procedure> m_procedures;
};

/// Registers the screens that a file defines, once, at the end of the file:
///
///     WORKSHOP_SCREENS(masters_customer_screens)
///     {
///         registry.add<ctm>("ctm", RightsKey{2, 4});
///     }
///
/// The name is the folder's and the file's. The build lists every one of these in the sources, and the
/// program's registry calls each, so a new screen needs no line anywhere else.
#define WORKSHOP_SCREENS(name) void registerScreens_##name(::workshop::Registry& registry)

} // namespace workshop
