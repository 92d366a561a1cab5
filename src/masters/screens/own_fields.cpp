/*
 * Turns the settings for the workshop's own fields into form boxes. Options and columns are
 * matched by place alone, so both must run in the same order and columns must be at least as long.
 */
#include "masters/screens/own_fields.h"

namespace workshop {

QString ownFieldCaption(const Settings& settings, const OwnFields& options, size_t place)
{
    const QString caption = settings[options[place].caption].trimmed();
    // Places count from 0 and captions from 1, so a blank name at place 2 gives 自定(C3).
    return caption.isEmpty() ? QString("自定(C%1)").arg(place + 1) : caption;
}

std::vector<Input> ownFieldBoxes(const Settings& settings, const OwnFields& options, const Columns& columns)
{
    std::vector<Input> boxes;
    for (size_t place = 0; place < options.size(); ++place)
        if (settings[options[place].shown])
            boxes.push_back(field(columns[place], ownFieldCaption(settings, options, place)));
    return boxes;
}

} // namespace workshop
