/*
 * Builds small layouts from declared inputs by copying a specification, changing its caption and
 * handing the copy to Across, Group or a chain of followers.
 */
#include "framework/field_groups.h"

namespace workshop {
namespace {

Input recaptioned(const Input& input, const QString& caption)
{
    InputSpec spec = input.spec();
    spec.caption = caption;
    return Input(spec);
}

Input captioned(const Input& input)
{
    return input.spec().caption.isEmpty() ? recaptioned(input, "說明") : input;
}

} // namespace

Element dbgetkey(const Input& Stextbox1, const Input& Stextbox2)
{
    return Across{captioned(Stextbox1), captioned(Stextbox2)};
}

Element db3getkey(const Input& Stextbox1, const Input& Stextbox2, const Input& Stextbox3)
{
    return Across{captioned(Stextbox1), captioned(Stextbox2), captioned(Stextbox3)};
}

Element dbfgetkey(Input Bgetkey1, Input Bgetkey2, const QString& window, const Column& knownIn)
{
    return dbgetkey(Bgetkey1.lookup(window, knownIn), Bgetkey2.lookup(window, knownIn));
}

Element dbwgetkey(const QString& caption, const std::array<Input, 7>& boxes,
                  const std::array<Button, 4>& buttons)
{
    constexpr size_t hiddenBox = 2;
    Input line = recaptioned(boxes.front(), caption);
    for (size_t place = 1; place < boxes.size(); ++place) {
        // The third box is still a follower with a value of its own; it is just not shown.
        Input box = recaptioned(boxes[place], {}).shownIf(place != hiddenBox);
        // The buttons hang on the last box, and a box's buttons are laid out directly behind it,
        // so they end the line.
        if (place == boxes.size() - 1)
            for (const Button& button : buttons)
                box.then(button);
        line.then(box);
    }
    return line;
}

Element txtobj(const Input& Stextbox1)
{
    return Group{"", recaptioned(Stextbox1, {})};
}

} // namespace workshop
