// The workshop's posting to the books: entry templates for the six kinds, and its first months posted.
#pragma once

#include "store/store.h"

namespace workshop::sample {

/// Entry templates 01 to 06, numbered as the template screen numbers them, and the tax accounts that they
/// name. Does nothing where templates are there already.
void addPostingTemplates(Transaction& tx);

} // namespace workshop::sample
