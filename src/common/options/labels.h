// The options of barcode labels.
#pragma once

#include "common/option.h"

namespace workshop {

enum class BarcodeSource { PartNumber, Barcode };
enum class LabelOutput { Layout, LabelView, Sato, Argox, Godex, Csv, Tsc, Brother, WinLabel };

namespace option {

inline constexpr Choice<BarcodeSource> barcodeSource{Sysmark::Three, 27};
inline constexpr Choice<LabelOutput> labelOutput{Sysmark::Three, 28};
inline constexpr NumberOption labelBarcodeLength{Sysmark::Three, 29, 2};
inline constexpr NumberOption labelNameLength{Sysmark::Three, 31, 2};
inline constexpr NumberOption labelPriceLength{Sysmark::Three, 33, 2};
/// The workshop's own script `plabelset` prints the labels.
inline constexpr Flag labelsByScript{Sysmark::Three, 45};
/// The name under which a Godex or TSC printer is installed.
inline constexpr TextOption labelPrinterName{Sysmark::Three, 46, 50};

} // namespace option
} // namespace workshop
