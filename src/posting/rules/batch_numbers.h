// Numbers of posting batches and of entry templates, kept in the one row of `tseqno`.
#pragma once

#include "store/store.h"

namespace workshop::posting {

struct PostingKind;

/// The next free batch number of the kind: its letter and five digits. Numbers that batches hold are stepped
/// over by 1, 2, 3…; refuses when that search meets no free number.
QString previewBatchNumber(const Reader& reader, const PostingKind& kind);
/// The same, written into the counter within the caller's transaction.
QString takeBatchNumber(Transaction& tx, const PostingKind& kind);

/// The next template number that no template holds, 01 to 99; refuses when none is left.
QString previewTemplateNumber(const Reader& reader);
QString takeTemplateNumber(Transaction& tx);

} // namespace workshop::posting
