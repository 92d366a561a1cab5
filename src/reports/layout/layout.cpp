#include "reports/layout/layout.h"

#include <QPageSize>

namespace workshop {
namespace {

QSizeF uprightSize(const QString& size)
{
    for (int id = 0; id < QPageSize::Custom; ++id) {
        const auto known = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(known).compare(size, Qt::CaseInsensitive) == 0)
            return QPageSize::size(known, QPageSize::Millimeter);
    }
    const QStringList sides = size.split('x');
    return sides.size() == 2 ? QSizeF(sides[0].toDouble(), sides[1].toDouble()) : QSizeF();
}

} // namespace

QSizeF Layout::Paper::millimetres() const
{
    return landscape ? uprightSize(size).transposed() : uprightSize(size);
}

} // namespace workshop
