// The parts of a page that a layout declares and the house style places. Each may be a strip of no height.
#pragma once

#include "reports/pages/house_style.h"

namespace workshop {

/// The company, the title and the criteria.
Strip headingStrip(Composition& page, const Place& place);
/// The grid of labelled values.
Strip headerStrip(Composition& page, const Place& place);
/// The notes, with the totals beside them.
Strip closingStrip(Composition& page, const Place& place);
Strip signatureStrip(Composition& page, const Place& place);
/// The print date, and page n of m.
Strip footerStrip(Composition& page, const Place& place);

} // namespace workshop
