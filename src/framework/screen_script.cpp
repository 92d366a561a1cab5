// The caption script of a screen, and what it can reach through `ooKey`:
//     ooKey.caption = "客戶";  ooKey.ctmname.caption = "車主";  ooKey["傳真"].visible = false;
#include "framework/screen.h"
#include "framework/script.h"

#include <QFileInfo>

namespace workshop {
namespace {

// The root stands for the screen itself, with "" as its part. In ooKey.ctmname.caption = "車主", the
// root finds a part named ctmname and returns a proxy for it, whose setter calls _set("ctmname",
// "caption", "車主"). The setter yields true because a false one is an error in strict mode.
constexpr const char* ooKey = R"(
var ooKey = (function reach(part) {
    return new Proxy({}, {
        get: (_, name) => part === "" && _hasPart(name) ? reach(name) : _get(part, name),
        set: (_, name, value) => (_set(part, name, value), true),
    });
})("");)";

} // namespace

// Property names are matched in lower case, so Caption and caption are the same; part names go to
// part() as written. An unknown part or property gives an invalid value, not an error.
QVariant Screen::scriptValue(const QString& partName, const QString& property)
{
    const QString wanted = property.toLower();
    if (partName.isEmpty()) {
        // The map holds pointers, so the script reads the current text. It comes first and can
        // cover a built-in name such as caption.
        if (m_properties.contains(wanted))
            return *m_properties.at(wanted);
        return QVariantMap{{"caption", windowTitle()},
                           {"name", name()},
                           {"pcondflag", static_cast<int>(m_mode)},
                           {"puserright", rights().usright}}
            .value(wanted);
    }
    const Adjustable* found = part(partName);
    if (!found)
        return {};
    QVariantMap values{{"caption", found->caption}, {"tooltip", found->tip}};
    if (const auto* button = dynamic_cast<const ButtonControl*>(found)) {
        values.insert({{"visible", button->isShown()}, {"enabled", button->isEnabled()}});
    } else if (const auto* entry = dynamic_cast<const Entry*>(found)) {
        values.insert({{"visible", entry->isShown()}, {"enabled", entry->isEditable()}});
        // The value of an entry that is not shown is not read; the request falls through to the
        // extras.
        if (wanted == "value" && entry->isShown())
            return toText(entry->value(), installation().dateFormat());
    }
    return values.value(wanted, found->extras.value(wanted));
}

// Visible and enabled are stored inverted, as hidden and disabled. Extras accept just the names
// that they already hold, and a value needs an editable entry. Whatever matches no branch throws,
// which the script receives as an exception.
void Screen::setScriptValue(const QString& partName, const QString& property, const QVariant& value)
{
    const QString wanted = property.toLower();
    Adjustable* found = part(partName);
    // The cast of a null part is null too, so the branches below can test either pointer.
    auto* entry = dynamic_cast<Entry*>(found);
    if (partName.isEmpty() && m_properties.contains(wanted))
        *m_properties.at(wanted) = value.toString();
    else if (partName.isEmpty() && wanted == "caption")
        setWindowTitle(value.toString());
    else if (found && wanted == "caption")
        found->caption = value.toString();
    else if (found && wanted == "tooltip")
        found->tip = value.toString();
    else if (found && wanted == "visible")
        found->hidden = !value.toBool();
    else if (found && wanted == "enabled")
        found->disabled = !value.toBool();
    else if (found && found->extras.contains(wanted))
        found->extras[wanted] = value;
    else if (entry && wanted == "value" && entry->isEditable())
        entry->setValue(entry->format().read(value.toString()));
    else
        throw Error("無法設定 " + property);
}

// The functions keep a pointer to this screen, so the script must not outlive it. Script::run
// calls them on the thread that started the run, where widgets may be touched.
std::unique_ptr<Script> Screen::makeScript()
{
    auto script = workspace().makeScript();
    script->define("_hasPart",
                   [this](const QVariantList& given) { return part(given.value(0).toString()) != nullptr; });
    script->define("_get", [this](const QVariantList& given) {
        return scriptValue(given.value(0).toString(), given.value(1).toString());
    });
    script->define("_set", [this](const QVariantList& given) {
        setScriptValue(given.value(0).toString(), given.value(1).toString(), given.value(2));
        return QVariant();
    });
    script->prepare(ooKey);
    return script;
}

void Screen::runCaptionScript()
{
    const QString stored = "prg\\" + scriptName() + ".prg";
    const QString path = installation().path(stored);
    // A missing script is normal, and one of comments alone is not worth an engine.
    if (!QFileInfo::exists(path) || !Script::hasStatements(path))
        return;

    // Changes take effect as the script makes them, so those made before a mistake remain. Errors
    // other than ScriptError pass on to the caller.
    try {
        makeScript()->runFile(path);
    } catch (const ScriptError& error) {
        msgbox(installation().wording("W調整程式", "WAdjustment program ") + stored +
               installation().wording("有誤,請修正", " errors,please modify") + '\n' + error.message());
    }
}

} // namespace workshop
