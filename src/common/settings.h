// The saved settings of an installation, as the file `sysinit.ovl` holds them.
#pragma once

#include "common/option.h"
#include "core/value.h"

#include <map>

namespace workshop {

class Settings {
public:
    bool operator[](Flag option) const;
    bool operator[](FlagUnless option) const;
    QString operator[](TextOption option) const;
    Decimal operator[](NumberOption option) const;
    template <class Enum>
    Enum operator[](Choice<Enum> option) const
    {
        return static_cast<Enum>(digitAt(option.string, option.position));
    }

    void set(Flag option, bool on);
    void set(FlagUnless option, bool on);
    void set(TextOption option, const QString& text);
    void set(NumberOption option, const Decimal& number);
    template <class Enum>
    void set(Choice<Enum> option, Enum value)
    {
        set(NumberOption{option.string, option.position}, static_cast<int>(value));
    }

    /// Replaces the file, whole or not at all. Throws Error when it cannot.
    void save() const;

    QString _xTitle;          ///< company name
    QString _xTouchmode;      ///< "!": a refused key is also emptied
    int _xformrgb = 14215660; ///< form colour: red + 256 * green + 65536 * blue

private:
    int digitAt(Sysmark string, int position) const;
};

} // namespace workshop
