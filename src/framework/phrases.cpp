/*
 * Declares the list of stored phrases and offers it for a text field, narrowed by the beginnings
 * of group names and sorted by the phrase text.
 */
#include "framework/phrases.h"

#include "schema/trade/codes.h"

namespace workshop {

const PickList lookphrase{
    .name = "lookphrase",
    .caption = "片語參考檔查詢視窗",
    .source = st::phrase,
    .columns = {field(st::phrase.phrasename, "片      語       內        容").chars(48),
                field(st::phrase.phraseno, "片語代號").chars(10)},
};

std::optional<QString> pickPhrase(Screen& opener, const QString& group, const QString& common)
{
    const auto of = [](const QString& name) { return beginsWith(st::phrase.phmstno, name); };
    const auto phrase = lookphrase.pick(
        opener,
        from(st::phrase).where(of(group) || of(common) || of("COMMDATA")).orderBy({st::phrase.phrasename}));
    // Cancelling gives no value, while confirming an empty list gives an empty text, which a
    // caller must tell apart.
    return phrase ? std::optional(phrase->trimmed()) : std::nullopt;
}

WORKSHOP_SCREENS(framework_phrases)
{
    registry.declare(lookphrase);
}

} // namespace workshop
