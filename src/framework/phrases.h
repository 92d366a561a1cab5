// Picking a stored phrase for a text field.
#pragma once

#include "framework/pick_list.h"

namespace workshop {

extern const PickList lookphrase;

/// Offers the phrases of every group whose name begins with `group`, with `common` or with "COMMDATA".
std::optional<QString> pickPhrase(Screen& opener, const QString& group, const QString& common = "共用片語");

} // namespace workshop
