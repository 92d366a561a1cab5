#include "masters/screens/own_fields.h"

namespace workshop {

std::vector<Input> ownFieldBoxes(const Settings& settings, const OwnFields& options, const Columns& columns)
{
    std::vector<Input> boxes;
    for (size_t place = 0; place < options.size(); ++place) {
        const QString caption = settings[options[place].caption].trimmed();
        if (settings[options[place].shown])
            boxes.push_back(
                field(columns[place], caption.isEmpty() ? QString("自定(C%1)").arg(place + 1) : caption));
    }
    return boxes;
}

} // namespace workshop
