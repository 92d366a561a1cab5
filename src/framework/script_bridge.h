// The one object through which JavaScript calls C++.
#pragma once

#include <QObject>
#include <QVariant>
#include <functional>

namespace workshop {

class ScriptBridge : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QVariant(const QString& name, const QVariantList& arguments)>;

    explicit ScriptBridge(Handler handler) : m_handler(std::move(handler)) {}
    Q_INVOKABLE QVariant call(const QString& name, const QVariantList& arguments);

private:
    Handler m_handler;
};

} // namespace workshop
