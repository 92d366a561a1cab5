// The list that a bulk message goes out to: parties chosen by code, salesperson, postcode and address, or
// handed over by a due list, each ticked or not.
#pragma once

#include "store/store.h"

namespace workshop {

struct SendListRow : Table {
    using Table::Table;
    Code ctmno{this, "ctmno", 10};     ///< the customer's or the supplier's code
    Text ctmname{this, "ctmname", 50}; ///< the name
    Code tel1{this, "tel1", 20};
    Code fax1{this, "fax1", 20};
    Text addressc{this, "addressc", 60};
    Code mobtel{this, "mobtel", 20};
    Code email{this, "email", 50};
    Number sendmark{this, "sendmark", 1}; ///< 1: send to this row
};
inline const SendListRow sendList{"sendlist"};

enum class PartyKind { Customer, Supplier };
enum class Channel { Sms, Mail };

struct PartySelection {
    QString firstCode, lastCode;
    QString salesno; ///< customers only; blank for all
    QString areano;  ///< blank for all
    QString address; ///< contained in the company address; blank for all
};

/// Every party in the selection, unticked, in the order of the codes.
RowSet selectParties(const Reader& reader, PartyKind kind, const PartySelection& selection);
/// Fills the row's name, telephone, fax, address, mobile and mail from the party of its code. False when
/// there is no such party.
bool fillFromParty(const Reader& reader, PartyKind kind, Row& row);
/// Removes the rows not ticked, without a code, or without the channel's address.
void keepSendable(RowSet& list, Channel channel);
/// Every tick the opposite of the first row's.
void toggleAll(RowSet& list);

} // namespace workshop
