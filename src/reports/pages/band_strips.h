// Bands whose items are placed by the millimetre: cards, labels, and additions to the house style.
#pragma once

#include "reports/pages/house_style.h"

namespace workshop {

class Installation;

class BandStrips {
public:
    BandStrips(Composition& page, const Installation& installation)
        : m_page(page), m_installation(installation)
    {
    }

    /// `shift` moves the band to the right of the margin.
    Strip compose(Section section, const Place& place, Strip::Kind kind = Strip::Free, double shift = 0);

private:
    PageText text(const Layout::Item& item, const QRectF& box, const Place& place) const;
    void addPicture(Strip& strip, const Layout::Item& item, QRectF box, const Place& place);
    void addBarcode(Strip& strip, const Layout::Item& item, QRectF box, const Place& place) const;
    void addChart(Strip& strip, const Layout::Item& item, const QRectF& box, const Place& place) const;

    Composition& m_page;
    const Installation& m_installation;
    std::map<std::pair<const Layout::Item*, QString>, QImage> m_pictures;
};

} // namespace workshop
