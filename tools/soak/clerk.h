// One workstation of the soak: it works on the newest few documents, as the others do, until it is killed.
#pragma once

#include "documents/rules/document.h"

namespace workshop::soak {

/// A kind of document that clerks work on. Every save adds a word of its own to the header's `trail`; where
/// the trail is too short to keep them all, each save's word replaces the one before, and is not looked for.
struct Subject {
    const char* name;
    const DocumentKind& kind;
    const TextField& trail;
    bool keepsEveryWord = true;
};
const std::vector<Subject>& subjects();

/// The few parts and customers that all clerks share.
void prepareWorkshop(Installation& installation);

/// Tells standard output, a line each time:
///     created|edited SUBJECT NUMBER WORD     once the save has returned
///     deleting SUBJECT NUMBER                before a delete, then "deleted" or "kept"
///     left order NUMBER                      once a checkout has returned
///     checkedout sale NUMBER RECEIPT         once the money for a sale was taken at the counter
///     refused                                when a rule said no, as it may
/// A failure of the store throws.
[[noreturn]] void workForever(Installation& installation, unsigned seed);

} // namespace workshop::soak
