// The options that choose the printed form of slips, vouchers and ledgers.
#pragma once

#include "common/option.h"

namespace workshop {

enum class Ruling { Ruled, Unruled, Preprinted };
enum class SalesSlipForm {
    Standard,
    ThreeLineFooter,
    EightLineFooter,
    Model300,
    A5,
    LengthAndWidth,
    SalesUnits,
    ThirdOfSheet,
    Sizes
};
enum class SlipForm { Standard, A5, Model300 };
enum class VoucherForm { Plain, Preprinted, A5, A4 };

namespace option {

inline constexpr Choice<Ruling> ruling{Sysmark::Main, 256};
inline constexpr Choice<SalesSlipForm> salesSlipForm{Sysmark::Main, 282};
inline constexpr Choice<SlipForm> salesReturnForm{Sysmark::Two, 163};
inline constexpr Choice<SlipForm> purchaseForm{Sysmark::Two, 164};
inline constexpr Choice<SlipForm> purchaseReturnForm{Sysmark::Two, 165};
inline constexpr Choice<VoucherForm> voucherForm{Sysmark::Three, 244};
/// The ledger's reports use the layouts whose names end in 2. Only the console sets it.
inline constexpr FlagUnless secondLedgerLayouts{Sysmark::Three, 253};

} // namespace option
} // namespace workshop
