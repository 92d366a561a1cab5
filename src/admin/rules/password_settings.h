// The single password of the login without users, and the switch that turns the login and the rights on.
#pragma once

#include <QString>

namespace workshop {

class Settings;

struct SinglePassword {
    QString userName;
    QString password; ///< blank: the stored one stays
    bool checked = false;
};

/// The name and the switch as they stand; never the password.
SinglePassword currentSinglePassword(const Settings& settings);
/// Stores the name as the login reads it, the hash of a new password and the switch, in the settings and
/// their file; what another workstation saved meanwhile stays. Throws Error when the file cannot be written.
void saveSinglePassword(Settings& settings, const SinglePassword& entered);

} // namespace workshop
