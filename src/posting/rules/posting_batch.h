// One posting batch: the documents of a kind loaded and chosen, the voucher lines generated from an entry
// template, and the save that writes the batch, the vouchers and the stamps on the documents at once.
#pragma once

#include "common/settings.h"
#include "posting/rules/posting_kinds.h"
#include "store/store.h"

namespace workshop::posting {

/// How the chosen documents make vouchers.
enum class Grouping { EachDocument = 1, All = 2, EachPartner = 3 };

/// A batch as it is built on the screen: nothing is stored before the save.
struct PostingBatch {
    const PostingKind* kind;
    Row header;     ///< of kind->batch
    RowSet taken;   ///< of kind->taken, loaded or typed
    RowSet entries; ///< of kind->entries, generated and edited
    /// What the voucher lines were generated from: the chosen documents and the grouping.
    QStringList generatedFrom;
    int generatedGrouping = 0;
};

/// Told how far long work has come: so many of so many. It may throw to stop loading or generating, which
/// then change nothing; during a save it must not throw.
using Steps = std::function<void(int done, int total)>;

/// A new batch of the day with the kind's next number previewed and its default template.
PostingBatch newBatch(const Reader& reader, const PostingKind& kind, const Date& today);

/// Replaces the documents with the unposted ones of the header's range and partner, none chosen.
void loadDocuments(const Reader& reader, const Settings& settings, PostingBatch& batch,
                   const Steps& steps = {});
/// A document typed into a row: the row takes all of the stored document's values, unchosen. Refuses a
/// number that is not on file, one already posted and one already in the batch.
void typeDocument(const Reader& reader, PostingBatch& batch, int row, const QString& number);
/// Ticks or clears a document and sums the chosen ones into the header.
void choose(PostingBatch& batch, int row, bool chosen);
/// Sets every document to the opposite of the first one.
void chooseAll(PostingBatch& batch);

/// A voucher line added by hand after another takes that line's document, partner, month, date and title.
void followLine(const PostingKind& kind, const Row& before, Row& added);

/// Replaces the voucher lines with those that the header's template and grouping make of the chosen
/// documents.
void generate(const Reader& reader, const Settings& settings, PostingBatch& batch, const Steps& steps = {});
/// Sums debit and credit into the header, rounded to the total decimals.
void sumEntries(const Settings& settings, PostingBatch& batch);

/// Checks the lines, numbers the batch and its vouchers and writes the batch, the vouchers and the stamps on
/// the documents in one transaction, after reading each chosen document again. Refuses, writing nothing,
/// when a document is posted or gone meanwhile. Returns the batch number; the batch then holds what was
/// stored.
QString saveBatch(Store& store, const Settings& settings, PostingBatch& batch, const Date& today,
                  const Steps& steps = {});

/// The stored batch with its documents and lines.
PostingBatch readBatch(const Reader& reader, const PostingKind& kind, const QString& tranno);
/// Deletes the batch; its vouchers and the stamps on its documents stay.
void deleteBatch(Store& store, const PostingKind& kind, const QString& tranno);

} // namespace workshop::posting
