// The numbered fields that quotation lines and sales-order lines both carry.
#pragma once

#include "schema/shapes/lines.h"

namespace workshop::st {

/// A line with slots for a part in several colours: the colour, the customer's code and a note. All unused.
struct SlottedLine : PricedLine {
    using PricedLine::PricedLine;

    // Each initializer hands the field this object and the stored column name. C++ runs member
    // initializers in declaration order after the base, so the slots are constructed after
    // PricedLine and before the fields that QuotationItem and SalesOrderItem add.
    Text gcolor1{this, "gcolor1", 20};
    Text gcolor2{this, "gcolor2", 20};
    Text gcolor3{this, "gcolor3", 20};
    Text gcolor4{this, "gcolor4", 20};
    Text gcolor5{this, "gcolor5", 20};
    Text gcolor6{this, "gcolor6", 20};
    Text gcolor7{this, "gcolor7", 20};
    Text gcolor8{this, "gcolor8", 20};
    Text gcolor9{this, "gcolor9", 20};
    Text gcolor10{this, "gcolor10", 20};
    Text gcolor11{this, "gcolor11", 20};
    Text gcolor12{this, "gcolor12", 20};
    Text gcolor13{this, "gcolor13", 20};
    Text gcolor14{this, "gcolor14", 20};
    Text gcolor15{this, "gcolor15", 20};
    // The digit pairs the slots: gcolor3, ctmgno3 and gnote3 belong together. QuotationItem also
    // declares a plain ctmgno, which is a separate column from ctmgno1.
    Code ctmgno1{this, "ctmgno1", 20};
    Code ctmgno2{this, "ctmgno2", 20};
    Code ctmgno3{this, "ctmgno3", 20};
    Code ctmgno4{this, "ctmgno4", 20};
    Code ctmgno5{this, "ctmgno5", 20};
    Code ctmgno6{this, "ctmgno6", 20};
    Code ctmgno7{this, "ctmgno7", 20};
    Code ctmgno8{this, "ctmgno8", 20};
    Code ctmgno9{this, "ctmgno9", 20};
    Code ctmgno10{this, "ctmgno10", 20};
    Code ctmgno11{this, "ctmgno11", 20};
    Code ctmgno12{this, "ctmgno12", 20};
    Code ctmgno13{this, "ctmgno13", 20};
    Code ctmgno14{this, "ctmgno14", 20};
    Code ctmgno15{this, "ctmgno15", 20};
    // Notes stop at 14 while colours and codes run to 15. The two derived lines declare gnote15
    // themselves because its width differs: 80 in QuotationItem, 40 in SalesOrderItem. Declared
    // here as well, it would be a second member that theirs hides.
    Text gnote1{this, "gnote1", 40};
    Text gnote2{this, "gnote2", 40};
    Text gnote3{this, "gnote3", 40};
    Text gnote4{this, "gnote4", 40};
    Text gnote5{this, "gnote5", 40};
    Text gnote6{this, "gnote6", 40};
    Text gnote7{this, "gnote7", 40};
    Text gnote8{this, "gnote8", 40};
    Text gnote9{this, "gnote9", 40};
    Text gnote10{this, "gnote10", 40};
    Text gnote11{this, "gnote11", 40};
    Text gnote12{this, "gnote12", 40};
    Text gnote13{this, "gnote13", 40};
    Text gnote14{this, "gnote14", 40};
};

} // namespace workshop::st
