// Saved settings by their names, as the service console shows and changes them.
#pragma once

#include "common/settings.h"

namespace workshop {

/// Stands for each character of a password. Left as it is, it keeps that character.
inline constexpr char secretMask[] = "*";

/// The setting's text with its passwords masked; nothing when no saved setting has the name.
std::optional<QString> settingAsShown(const Settings& settings, const QString& name);
/// The name is one that settingAsShown() knows. Throws Refusal for a value that the setting cannot hold.
void setByName(Settings& settings, const QString& name, const QString& typed);

} // namespace workshop
