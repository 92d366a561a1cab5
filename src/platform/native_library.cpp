/*
 * Loads a library and calls its functions by name, passing up to 13 machine words. The named call
 * resolves the address and hands over to the static one, which also serves addresses from
 * elsewhere, such as an object's function table.
 */
#include "platform/native_library.h"

#include "core/error.h"

#include <QFileInfo>

namespace workshop {
namespace {

using Word = NativeLibrary::Word;
constexpr size_t mostArguments = 13;

/// The caller clears the arguments away, so a function takes no harm from more than it expects.
template <size_t... place>
Word callWithAll(QFunctionPointer function, const std::vector<Word>& words, std::index_sequence<place...>)
{
    // The pack only repeats the type Word, once for each place, to spell out the function's
    // signature.
    return reinterpret_cast<Word (*)(decltype(Word(place))...)>(function)(words[place]...);
}

} // namespace

NativeLibrary::NativeLibrary(const QString& name) : m_library(name)
{
    if (!m_library.load())
        throw Error("無法載入程式庫 " + QFileInfo(name).fileName() + "\n" + m_library.errorString());
}

QFunctionPointer NativeLibrary::address(const char* function)
{
    const QFunctionPointer address = m_library.resolve(function);
    if (!address)
        throw Error("程式庫 " + QFileInfo(m_library.fileName()).fileName() + " 沒有 " + function);
    return address;
}

Word NativeLibrary::call(const char* function, std::vector<Word> arguments)
{
    return call(address(function), std::move(arguments));
}

Word NativeLibrary::call(QFunctionPointer function, std::vector<Word> arguments)
{
    static_assert(sizeof(Word) == 8);
    if (arguments.size() > mostArguments)
        throw Error("too many arguments for a library function");
    // Fills up with zeros: two arguments are followed by eleven, so words[place] exists for each
    // place.
    arguments.resize(mostArguments);
    return callWithAll(function, arguments, std::make_index_sequence<mostArguments>());
}

} // namespace workshop
