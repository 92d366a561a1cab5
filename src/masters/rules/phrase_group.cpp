/*
 * Makes a group of phrases ready for saving, and leaves the saving to the caller's transaction.
 */
#include "masters/rules/phrase_group.h"

#include "schema/trade/codes.h"

namespace workshop {

void completePhraseGroup(const Transaction& tx, Record& group)
{
    group.lines().removeIf([](const Row& line) { return isBlank(line[st::phrase.phrasename]); });
    const auto stored = tx.reread(group.header);
    // A group that is not stored yet counts from 0. With a stored counter of 5, two new lines get
    // 6 and 7.
    int last = stored ? (*stored)[st::phmst.imaxno] : 0;
    for (Row& line : group.lines())
        if (line.isNew())
            line.set(st::phrase.pkno, ++last);
    group.header.set(st::phmst.imaxno, last);
}

} // namespace workshop
