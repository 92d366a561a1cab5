// Another firm's library, loaded when it is needed, whose functions take whole numbers and addresses.
#pragma once

#include <QLibrary>
#include <vector>

namespace workshop {

class NativeLibrary {
public:
    /// A number or an address. On 64-bit systems either is passed as one machine word.
    using Word = qintptr;

    /// By its path, or by a bare name that the system looks for. Throws Error when it cannot be loaded.
    /// It stays loaded, since a library may leave work running after its last call.
    explicit NativeLibrary(const QString& name);

    /// Throws Error when the library has no such function.
    Word call(const char* function, std::vector<Word> arguments);
    static Word call(QFunctionPointer function, std::vector<Word> arguments);

private:
    QLibrary m_library;
};

inline NativeLibrary::Word wordOf(const void* address)
{
    return reinterpret_cast<NativeLibrary::Word>(address);
}

} // namespace workshop
