// The layouts that the parameters choose. A print screen and its adjustment window ask the same function.
#pragma once

#include <QString>

namespace workshop {

class Settings;

// These two are empty where the parameter names no form of theirs.
QString voucherLayout(const Settings& settings);
QString salesSlipLayout(const Settings& settings);

/// For the sales slip that is entered in sales units.
QString salesUnitSlipLayout(const Settings& settings);
QString salesReturnLayout(const Settings& settings);
QString purchaseLayout(const Settings& settings);
QString purchaseReturnLayout(const Settings& settings);
/// `first`, or its twin that ends in 2.
QString ledgerLayout(const Settings& settings, const QString& first);

} // namespace workshop
