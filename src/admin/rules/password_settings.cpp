#include "admin/rules/password_settings.h"

#include "admin/rules/users_rights.h"
#include "common/login.h"
#include "common/options/general.h"
#include "common/settings.h"
#include "core/big5.h"

namespace workshop {

SinglePassword currentSinglePassword(const Settings& settings)
{
    return {.userName = settings[option::singleUserId], .checked = settings[option::rightsOn]};
}

void saveSinglePassword(Settings& settings, const SinglePassword& entered)
{
    Settings edited = settings;
    edited.set(option::rightsOn, entered.checked);
    edited.set(option::singleUserId, big5::left(normalisedUserId(entered.userName), userIdWidth));
    setSinglePassword(edited, entered.password); // also blanks the password's old place
    const TextOption rightsSwitch{option::rightsOn.string, option::rightsOn.position, 1};
    settings.saveChange(edited, {.runs = {rightsSwitch, option::singleUserId, option::singlePasswordInClear},
                                 .settings = {Settings::nameOf(&Settings::_xPwdhash)}});
}

} // namespace workshop
