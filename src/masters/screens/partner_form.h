// The pieces that the forms of customers and suppliers are made of.
#pragma once

#include "common/options/masters.h"
#include "framework/screen.h"
#include "schema/shapes/partner.h"

namespace workshop {

struct AddressBox {
    const TextField& column;
    const char* caption;
};

/// What it makes refers to the screen and the row only, so it need not outlive the form.
struct PartnerForm {
    Screen& screen;
    Row& row;
    const PartnerTable& table;

    /// A name, which fills a blank short name.
    Input name(const TextField& column, const QString& caption) const;
    /// F5 and the keys after it copy from these boxes in turn, and F4 copies into the blank ones among the
    /// first three. Each has a button for the address window.
    std::vector<Input> addresses(const std::vector<AddressBox>& boxes, const QString& tip) const;
    /// The person to ask for, telephones, faxes and e-mail, and below them `further`.
    Element contacts(const Elements& further, bool withPhrases = false) const;
    /// Mail, text message, phone message and dialling. `kind` is 客戶 or 廠商.
    Element contactButtons(const QString& kind, const TextField& tellist) const;
    /// The way of paying, the closing day and the credit limit, and below them `further`.
    Element terms(const Elements& further) const;
    /// The remarks, and beside them those of the workshop's own fields that are switched on.
    Element remarksAndOwnFields(const OwnFields& options) const;
};

/// The columns that every copy of a customer or a supplier takes, and these.
Columns copiedColumns(const PartnerTable& table, const Columns& further);

} // namespace workshop
