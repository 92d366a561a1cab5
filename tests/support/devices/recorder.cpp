// A library that only writes down how it is called, one line to a call. It has the functions of the three
// label printers' libraries, and those by which Windows hands out automation objects.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Grows until takeCalls fetches and empties it.
std::string calls;
// The one function, automation member or program name that is to fail; it stays set until the next
// failAt.
std::string failing;
// References handed out and not yet released, over all uses of the object.
int objectsHeld = 0;

using Text = const char*;

std::string shown(int number)
{
    return std::to_string(number);
}
std::string shown(Text text)
{
    return '"' + std::string(text) + '"';
}

/// 1 for the function that is to fail, and otherwise 0.
template <class... Arguments>
int record(const std::string& function, Arguments... arguments)
{
    // After failAt("closeport"), a call of closeport adds the line "closeport" and returns 1. The
    // call is written down whether it fails or not.
    calls += function;
    ((calls += " " + shown(arguments)), ...);
    calls += '\n';
    return function == failing;
}

// The layout must match what the caller passes: with 8-byte pointers the value lies at offset 8
// and the whole takes 24 bytes. The last member is never read, but without it the step from one
// argument to the next would be wrong.
struct Variant {
    uint16_t type;
    union {
        int32_t number;
        int16_t truth;
        char16_t* text;
        void* object;
    };
    void* unused;
};
struct Parameters {
    Variant* lastFirst;
    int32_t* names;
    uint32_t count, namedCount;
};
enum : uint16_t { Number = 3, String = 8, Dispatch = 9, Truth = 11 };
// Negative, as automation results are when a call fails.
constexpr int32_t failure = INT32_MIN;

/// What is not ASCII becomes its code in hexadecimal.
std::string narrow(const char16_t* text)
{
    std::string plain;
    // The longest code, such as "<6A5F>" for 機, takes six characters and the closing zero, so
    // eight are enough. A character outside the basic plane gives two codes, one for each half.
    for (char code[8]; *text; plain += code)
        snprintf(code, sizeof code, *text < 128 ? "%c" : "<%X>", *text), ++text;
    return plain;
}

/// Its virtual functions lie in the order in which an automation object has them.
class Object {
public:
    // Callers reach these functions by their place in the table, so those that only fail must stay
    // to keep the others in position. A new virtual function may only follow invoke.
    virtual int32_t query() { return failure; }
    virtual uint32_t addReference() { return ++m_held; }
    virtual uint32_t release() { return --m_held; }
    virtual int32_t countTypes() { return failure; }
    virtual int32_t describeType() { return failure; }
    // The id is the name's place in m_members. A name asked for twice gets two ids, and both
    // remain good because nothing is removed.
    virtual int32_t findMember(const void*, char16_t** names, uint32_t, uint32_t, int32_t* id)
    {
        *id = static_cast<int32_t>(m_members.size());
        m_members.push_back(narrow(names[0]));
        return 0;
    }
    virtual int32_t invoke(int32_t id, const void*, uint32_t, uint16_t how, Parameters* given,
                           Variant* result)
    {
        const std::string member = m_members.at(id);
        // Setting a property is marked with an equals sign, so that it differs from a call:
        // setting Value to "x" is written as Value = "x".
        calls += member + (how == 4 && given->namedCount == 1 && given->names[0] == -3 ? " =" : "");
        // Arguments arrive last first, so counting down writes them in the order of the call. With
        // none the loop does not run.
        for (uint32_t place = given->count; place-- > 0;) {
            const Variant& value = given->lastFirst[place];
            calls += " " + (value.type == String  ? shown(narrow(value.text).c_str())
                            : value.type == Truth ? (value.truth == -1 ? "true" : "false")
                                                  : shown(value.number));
        }
        calls += '\n';
        // These members lead to a further object, which is this one again. The caller gets a
        // reference of its own and must release it. Other members answer true, or false for the
        // one that is to fail; invoke itself returns 0 either way.
        if (member == "LabelFields" || member == "Item" || member == "GetObject") {
            addReference();
            *result = {Dispatch, {.object = this}};
        } else {
            *result = {Truth, {.truth = static_cast<int16_t>(member == failing ? 0 : -1)}};
        }
        return 0;
    }

private:
    std::vector<std::string> m_members;
    /// The count of the library that made the object, whichever copy of this code releases it.
    int& m_held = objectsHeld;
};

} // namespace

extern "C" {

// For the test.
Text takeCalls()
{
    // Static, so that the returned pointer stays good until the next call. The count of held
    // objects is not reset, so a forgotten release is reported each time.
    static std::string taken;
    taken = calls + (objectsHeld ? "an object is still held\n" : "");
    calls.clear();
    return taken.c_str();
}
void failAt(Text function)
{
    failing = function;
}

// clang-format off
int A_CreatePrn(int a, Text b) { return record(__func__, a, b); }
// The name written down is the exported one, which is also the name that failAt takes.
int A_Set_Darkness(int a) { return record(__func__, a); }
int A_Prn_Text_TrueType_W(int a, int b, int c, int d, Text e, int f, int g, int h, int i, int j, Text k, Text l, int m)
{ return record(__func__, a, b, c, d, e, f, g, h, i, j, k, l, m); }
int A_Prn_Text_TrueType(int a, int b, int c, Text d, int e, int f, int g, int h, int i, Text j, Text k, int l)
{ return record(__func__, a, b, c, d, e, f, g, h, i, j, k, l); }
int A_Prn_Barcode(int a, int b, int c, short d, int e, int f, int g, short h, int i, Text j)
{ return record(__func__, a, b, c, d, e, f, g, h, i, j); }
int A_Print_Out(int a, int b, int c, int d) { return record(__func__, a, b, c, d); }
// Without a result, a function like this cannot report a failure; its call is only written down.
void A_ClosePrn() { record(__func__); }

void openport(Text a) { record(__func__, a); }
int closeport() { return record(__func__); }
int sendcommand(Text a) { return record(__func__, a); }
int beginjob(int a, int b, int c, int d, int e, int f) { return record(__func__, a, b, c, d, e, f); }
int ecTextOut(int a, int b, int c, Text d, Text e) { return record(__func__, a, b, c, d, e); }
int endjob() { return record(__func__); }
void setup(Text a, Text b, Text c, Text d, Text e, Text f, Text g) { record(__func__, a, b, c, d, e, f, g); }
void clearbuffer() { record(__func__); }
void barcode(Text a, Text b, Text c, Text d, Text e, Text f, Text g, Text h, Text i)
{ record(__func__, a, b, c, d, e, f, g, h, i); }
void windowsfont(int a, int b, int c, int d, int e, int f, Text g, Text h) { record(__func__, a, b, c, d, e, f, g, h); }
void printlabel(Text a, Text b) { record(__func__, a, b); }
// clang-format on

int32_t CoInitializeEx()
{
    return 0;
}
void CoUninitialize() {}
int32_t CLSIDFromProgID(const char16_t* name)
{
    // The program name itself is the line written and can be the name that fails, as if that
    // program were not installed.
    return record(narrow(name)) ? failure : 0;
}
int32_t CoCreateInstance(const void*, void*, uint32_t, const void*, void** instance)
{
    // Every request gets the same object with one more reference. It is never deleted, so
    // releasing it only lowers the count.
    static Object only;
    only.addReference();
    *instance = &only;
    return 0;
}
char16_t* SysAllocStringLen(const char16_t* text, uint32_t length)
{
    // The extra zeroed character ends the text, which narrow relies on: three characters take 8
    // bytes, of which 6 are copied.
    return static_cast<char16_t*>(memcpy(calloc(length + 1, 2), text, 2 * length));
}
int32_t VariantClear(Variant* value)
{
    // Only texts and objects own something; numbers and truths need no release.
    if (value->type == String)
        free(value->text);
    else if (value->type == Dispatch)
        static_cast<Object*>(value->object)->release();
    return 0;
}
}
