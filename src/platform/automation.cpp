/*
 * Drives a COM object by the names of its members, calling the system's libraries and the object's
 * own function table without the Windows headers. The constructor turns the registered name into a
 * class id and creates the instance; call, object and set all pass through invoke, which packs the
 * arguments, looks up the member's id and runs it. Objects obtained from one another share one
 * System, so COM stays started until the last of them is gone.
 */
#include "platform/automation.h"

#include "core/error.h"
#include "platform/native_library.h"

#include <QUuid>

namespace workshop {
namespace {

using Word = NativeLibrary::Word;

/// The places in the table of functions with which every such object begins.
enum Slot { AddReference = 1, Release = 2, FindMember = 5, Invoke = 6 };
// These are bits: call and object pass Method | Read, since a name alone does not tell whether it
// is a method or a property.
enum Access { Method = 1, Read = 2, Write = 4 };
constexpr QUuid drivenByName(0x00020400, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
constexpr QUuid none;
constexpr Word userLocale = 0x400;

// A COM status is 32 bits wide with the sign as its failure mark. Without the cast, 0x80004005
// would be a positive number in a 64-bit word; a status of 1 still counts as success.
bool failed(Word status)
{
    return static_cast<qint32>(status) < 0;
}

// An object's first word points to its table of functions, and each of them expects the object
// itself as first argument.
Word callSlot(void* instance, Slot slot, std::vector<Word> arguments = {})
{
    arguments.insert(arguments.begin(), wordOf(instance));
    return NativeLibrary::call((*static_cast<QFunctionPointer**>(instance))[slot], std::move(arguments));
}

/// A value of any type, as it lies in memory.
struct Tagged {
    enum Type : quint16 { Empty = 0, Number = 3, Text = 8, Object = 9, Truth = 11 };
    Type type = Empty;
    Word content = 0;
    // Never read here, but it brings the struct to the 24 bytes of a 64-bit VARIANT, the step by
    // which the callee walks the argument array.
    Word unused = 0;
};

// Has the layout of DISPPARAMS, so the order of the fields must stay.
struct ArgumentList {
    const Tagged* lastFirst;
    const qint32* names;
    quint32 count, namedCount;
};

} // namespace

struct AutomationObject::System {
    // Only a successful start may be matched by CoUninitialize. It fails, for one, when the thread
    // already runs COM in another mode, and the destructor then leaves that alone.
    System()
    {
        constexpr Word oneThread = 2;
        m_started = !failed(objects.call("CoInitializeEx", {0, oneThread}));
    }
    ~System()
    {
        if (m_started)
            objects.call("CoUninitialize", {});
    }

    NativeLibrary objects{"ole32"};
    NativeLibrary values{"oleaut32"};

private:
    bool m_started;
};

/// Owns the text or the object that it holds.
class AutomationObject::Variant {
public:
    explicit Variant(System& system) : m_system(system) {}
    Variant(const Variant&) = delete;
    ~Variant() { m_system.values.call("VariantClear", {wordOf(&value)}); }

    // Overwrites the value without freeing what was held, so it is meant for a fresh Variant.
    // Truth is written as -1, which is COM's true.
    void set(const Argument& argument)
    {
        if (const auto* text = std::get_if<QString>(&argument))
            value = {Tagged::Text,
                     m_system.values.call("SysAllocStringLen", {wordOf(text->utf16()), text->size()})};
        else if (const auto* number = std::get_if<int>(&argument))
            value = {Tagged::Number, *number};
        else
            value = {Tagged::Truth, std::get<bool>(argument) ? -1 : 0};
    }

    Tagged value;

private:
    System& m_system;
};

AutomationObject::AutomationObject(const QString& name) : m_name(name)
{
    // Made beforehand so that a failed start, an unknown name and a failed creation all give the
    // same message.
    const Error missing("無法建立物件 " + name + ",請確認已安裝該程式");
    try {
        m_system = std::make_shared<System>();
    } catch (const Error&) {
        throw missing;
    }
    constexpr Word inOrOutOfProcess = 5;
    QUuid kind;
    void* instance = nullptr;
    NativeLibrary& objects = m_system->objects;
    if (failed(objects.call("CLSIDFromProgID", {wordOf(name.utf16()), wordOf(&kind)})) ||
        failed(objects.call("CoCreateInstance",
                            {wordOf(&kind), 0, inOrOutOfProcess, wordOf(&drivenByName), wordOf(&instance)})))
        throw missing;
    hold(instance);
}

AutomationObject::AutomationObject(const AutomationObject& parent, void* instance)
    : m_name(parent.m_name), m_system(parent.m_system)
{
    // The new object needs a reference of its own, because the result it came from gives up its
    // reference when cleared.
    callSlot(instance, AddReference);
    hold(instance);
}

void AutomationObject::hold(void* instance)
{
    // m_instance is declared after m_system and so is destroyed first: Release runs while COM is
    // still started.
    m_instance.reset(instance, [](void* held) { callSlot(held, Release); });
}

void AutomationObject::invoke(const QString& member, int how, const std::vector<Argument>& arguments,
                              Variant& result) const
{
    // owned keeps the texts alive until the call is over, while lastFirst holds plain copies that
    // free nothing. COM wants the arguments reversed, so ("a", 2) is passed as 2, "a".
    std::vector<std::unique_ptr<Variant>> owned;
    std::vector<Tagged> lastFirst;
    for (const Argument& argument : arguments) {
        owned.emplace_back(std::make_unique<Variant>(*m_system))->set(argument);
        lastFirst.insert(lastFirst.begin(), owned.back()->value);
    }
    constexpr qint32 newValue = -3; // the name by which a property is given its value
    // The comparison gives 1 named argument for a write and 0 otherwise, in which case the name is
    // ignored.
    const ArgumentList list{lastFirst.data(), &newValue, static_cast<quint32>(lastFirst.size()),
                            how == Write};

    const ushort* name = member.utf16();
    qint32 id = 0;
    Word status =
        callSlot(m_instance.get(), FindMember, {wordOf(&none), wordOf(&name), 1, userLocale, wordOf(&id)});
    if (!failed(status))
        status = callSlot(m_instance.get(), Invoke,
                          {id, wordOf(&none), userLocale, how, wordOf(&list), wordOf(&result.value), 0, 0});
    // A COM truth value fills only 16 bits, so the rest of the word is cut off before the test. An
    // empty result is not a no.
    const bool saysNo = result.value.type == Tagged::Truth && static_cast<qint16>(result.value.content) == 0;
    if (failed(status) || saysNo)
        throw Error(m_name + " 的 " + member + " 不成功");
}

void AutomationObject::call(const QString& method, const std::vector<Argument>& arguments) const
{
    Variant result(*m_system);
    invoke(method, Method | Read, arguments, result);
}

AutomationObject AutomationObject::object(const QString& member, const std::vector<Argument>& arguments) const
{
    Variant result(*m_system);
    invoke(member, Method | Read, arguments, result);
    // An object result may still hold a null address, which counts as not found.
    if (result.value.type == Tagged::Object && result.value.content)
        return {*this, reinterpret_cast<void*>(result.value.content)};
    // If the first argument is a text, the message names that and not the member, as it is what
    // was looked for.
    const auto* wanted = arguments.empty() ? nullptr : std::get_if<QString>(&arguments.front());
    throw Error(m_name + " 找不到 " + (wanted ? *wanted : member));
}

void AutomationObject::set(const QString& property, const Argument& value) const
{
    Variant result(*m_system);
    invoke(property, Write, {value}, result);
}

} // namespace workshop
