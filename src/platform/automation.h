// An object that another Windows program offers, driven by the names of its members.
#pragma once

#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace workshop {

/// Everything throws Error when the object is not installed, lacks the member, fails or answers false.
class AutomationObject {
public:
    using Argument = std::variant<QString, int, bool>;

    /// By its registered name, such as "bpac.Document". The last copy releases it.
    explicit AutomationObject(const QString& name);

    void call(const QString& method, const std::vector<Argument>& arguments = {}) const;
    /// The object that a method or a property gives.
    AutomationObject object(const QString& member, const std::vector<Argument>& arguments = {}) const;
    void set(const QString& property, const Argument& value) const;

private:
    struct System;
    class Variant;

    AutomationObject(const AutomationObject& parent, void* instance);
    void hold(void* instance);
    void invoke(const QString& member, int how, const std::vector<Argument>& arguments,
                Variant& result) const;

    QString m_name;
    std::shared_ptr<System> m_system;
    std::shared_ptr<void> m_instance;
};

} // namespace workshop
