// Another firm's library, loaded when it is needed: called by name with whole numbers and addresses, or
// through the types of its own header.
#pragma once

#include <QLibrary>
#include <map>
#include <memory>
#include <mutex>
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

    /// The function in the type that the library's header declares. Throws Error when there is no such
    /// function.
    template <class Function>
    Function* function(const char* name)
    {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    QFunctionPointer address(const char* function);

    QLibrary m_library;
};

/// The base of a class of a library's functions, which it declares with WORKSHOP_LIBRARY_FUNCTION.
struct LibraryFunctions {
    explicit LibraryFunctions(const QString& file) : library(file) {}

    NativeLibrary library;
};

/// In a class derived from LibraryFunctions: a member that holds the function of that name, in the type that
/// the library's header declares.
#define WORKSHOP_LIBRARY_FUNCTION(name) decltype(&::name) name = library.function<decltype(::name)>(#name)

/// The functions of a library, built as `Functions(file)` at the first call and kept while the program runs.
/// A file that cannot be loaded is tried again at the next call. Throws Error.
template <class Functions>
const Functions& loadedOnce(const QString& file)
{
    static std::mutex guard;
    static std::map<QString, std::unique_ptr<const Functions>> loaded;
    const std::scoped_lock lock(guard);
    std::unique_ptr<const Functions>& functions = loaded[file];
    if (!functions)
        functions = std::make_unique<const Functions>(file);
    return *functions;
}

inline NativeLibrary::Word wordOf(const void* address)
{
    return reinterpret_cast<NativeLibrary::Word>(address);
}

} // namespace workshop
