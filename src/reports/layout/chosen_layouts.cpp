/*
 * Maps the settings for printed forms to the names of layouts. Each function reads its options
 * afresh and returns a name without checking that such a layout exists.
 */
#include "reports/layout/chosen_layouts.h"

#include "common/options/slips.h"
#include "common/settings.h"

namespace workshop {
namespace {

// Any form other than Standard and A5 takes the last layout.
QString slipLayout(SlipForm form, const char* standard, const char* a5, const char* model300)
{
    return form == SlipForm::Standard ? standard : form == SlipForm::A5 ? a5 : model300;
}

} // namespace

// The option's number is the index into the list, so the order here must match the enum: 2 gives
// "rpaccfmta5". A number outside the list gives an empty name.
QString voucherLayout(const Settings& settings)
{
    const QStringList layouts{"rpaccfmt", "rpaccform", "rpaccfmta5", "rpaccfmta4"};
    return layouts.value(static_cast<int>(settings[option::voucherForm]));
}

// Preprinted paper overrides the chosen form, so it is tested first. A form without a case gives
// an empty name.
QString salesSlipLayout(const Settings& settings)
{
    if (settings[option::ruling] == Ruling::Preprinted)
        return "rpoutfmt7s";
    switch (settings[option::salesSlipForm]) {
    case SalesSlipForm::Standard:
    case SalesSlipForm::ThreeLineFooter:
        return "rpoutfmt7";
    case SalesSlipForm::EightLineFooter:
        return "rpoutfmt8";
    case SalesSlipForm::Model300:
        return "rpoutfmts300";
    case SalesSlipForm::A5:
        return "rpoutfmta5";
    case SalesSlipForm::LengthAndWidth:
        return "rpoutfmt7w";
    case SalesSlipForm::ThirdOfSheet:
        return "rpoutfmth2";
    case SalesSlipForm::Sizes:
        return "rpoutfmt9";
    default:
        return {};
    }
}

QString salesUnitSlipLayout(const Settings& settings)
{
    return settings[option::ruling] == Ruling::Preprinted ? "rpoutfmt7s" : "rpoutfmt7";
}

QString salesReturnLayout(const Settings& settings)
{
    return slipLayout(settings[option::salesReturnForm], "rpoutbackfmt", "rpoutbackfmta5", "rpoutbackfmt300");
}

QString purchaseLayout(const Settings& settings)
{
    return slipLayout(settings[option::purchaseForm], "rpinpfmt2", "rpinpfmta5", "rpinpfmt300");
}

QString purchaseReturnLayout(const Settings& settings)
{
    return slipLayout(settings[option::purchaseReturnForm], "rpibpfmt", "rpibpfmta5", "rpibpfmt300");
}

// Depends on the second layouts being named like the first with a 2 appended.
QString ledgerLayout(const Settings& settings, const QString& first)
{
    return settings[option::secondLedgerLayouts] ? first + '2' : first;
}

} // namespace workshop
