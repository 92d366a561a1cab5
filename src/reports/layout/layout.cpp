#include "reports/layout/layout.h"

#include <QPageSize>

namespace workshop {
namespace {

/// Sizes of our own, upright, beside those that every printer knows.
struct NamedSize {
    const char* name;
    QSizeF millimetres;
};
constexpr NamedSize ownSizes[] = {
    // The business envelope of 220 by 110, which the account envelopes print on, lying.
    {"Envelope", {110, 220}},
};

QSizeF uprightSize(const QString& size)
{
    for (const NamedSize& own : ownSizes)
        if (size.compare(own.name, Qt::CaseInsensitive) == 0)
            return own.millimetres;
    for (int id = 0; id < QPageSize::Custom; ++id) {
        const auto known = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(known).compare(size, Qt::CaseInsensitive) == 0)
            return QPageSize::size(known, QPageSize::Millimeter);
    }
    const QStringList sides = size.split('x');
    return sides.size() == 2 ? QSizeF(sides[0].toDouble(), sides[1].toDouble()) : QSizeF();
}

} // namespace

const QStringList& paperSizeNames()
{
    static const QStringList names{"A3", "A4", "A5", "A6", "B4", "B5", "Letter", "Legal", "Envelope"};
    return names;
}

QSizeF Layout::Paper::millimetres() const
{
    return landscape ? uprightSize(size).transposed() : uprightSize(size);
}

} // namespace workshop
