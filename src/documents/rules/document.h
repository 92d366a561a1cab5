// The one save and the one delete of every document that has effects beyond its own tables.
#pragma once

#include "common/installation.h"
#include "common/numbering.h"
#include "documents/rules/effects.h"

namespace workshop {

/// What sets one kind of document apart when it is stored.
struct DocumentKind {
    Numbering numbering;
    const Day& date;
    /// The view of each of Record::items.
    std::vector<const View*> items;
    /// Header fields that checkouts and receipts write. A save neither writes them nor minds their change.
    Columns writtenElsewhere;
    /// What the document does to other tables.
    DocumentEffects effects;

    /// These four are `msgbox` texts.
    const char* blankNumber;
    const char* noDate = "W日期未輸入";
    const char* saveFailed = "S存檔不成功,請重存!";
    const char* deleteFailed = "S存檔不成功,請重存!";

    const TextField& number() const { return numbering.number; }
};

/// A blank header without lines.
Record newDocument(const DocumentKind& kind);
std::optional<Record> readDocument(const Reader& reader, const DocumentKind& kind, const QString& number);

/// Shows a new document the number that it would get now, unless numbers are typed. Nothing is reserved.
/// Numbering by date refuses an empty date.
void previewNumber(const Installation& installation, const DocumentKind& kind, Row& header);
/// Refuses a document that has no number and cannot be given one. The save begins with this.
void checkNumber(const Settings& settings, const DocumentKind& kind, const Row& header);

/// Stores a completed document and returns its number, which a new one takes now. In one transaction the
/// stored version is reversed and this one applied. Refuses a version that somebody else has edited or
/// deleted since it was read, a number that is on file, and an amount that is too wide for its field.
/// `first` runs inside that transaction before anything is reversed or written, for what a kind computes from
/// the stored figures as they stand before this document.
QString saveDocument(Installation& installation, const DocumentKind& kind, Record document,
                     const std::function<void(Transaction&, const Record&)>& first = {});

/// Reverses and removes the document as it is stored now. False when it was gone already.
bool deleteDocument(Store& store, const DocumentKind& kind, const Row& header);

/// The parts of a save, for a rule that has to read within the same transaction: `work` runs in one, and a
/// failure of the store becomes a RolledBack with the text `failed` and its cause.
void transact(Store& store, const char* failed, const std::function<void(Transaction&)>& work);
void checkWidths(const Record& document);
void writeDocument(Transaction& tx, const DocumentKind& kind, Record& document);

} // namespace workshop
