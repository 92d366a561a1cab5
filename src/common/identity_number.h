// The check digits of Taiwan's identity numbers.
#pragma once

#include <QString>

namespace workshop {

/// Type "C": a company's unified business number. Type "P": a person's national identification number.
bool chkid(const QString& type, const QString& number);

} // namespace workshop
