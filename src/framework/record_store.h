// Reading, finding and writing the records of a master form or a document, one at a time.
#pragma once

#include "store/record.h"
#include "store/store.h"

namespace workshop {

class Installation;

class RecordStore {
public:
    using Step = std::function<void(Transaction&, Record&)>;
    /// One character for the header and for each of ten item views: "0" where the write failed.
    struct Outcome {
        QString code = QString(11, '1');
        RowId saved = 0;
        bool failed() const { return code.contains('0'); }
    };

    /// Each item view takes the header's key as its parameter.
    RecordStore(Installation& installation, const TextField& key, std::vector<const View*> items);

    Record blank() const;
    /// The header with its lines; a blank record for no header.
    Record load(const std::optional<Row>& header) const;

    /// In key order. The neighbours are found by key, so `header` itself may be gone by now.
    std::optional<Row> first() const;
    std::optional<Row> last() const;
    std::optional<Row> after(const Row& header) const { return neighbour(header, false); }
    std::optional<Row> before(const Row& header) const { return neighbour(header, true); }

    /// Writes everything or nothing, with the header's key in every line; `complete` runs first in the same
    /// transaction. `how` is for the header. Throws Refusal for a new key that is on file.
    Outcome save(Record record, Write how, const Step& complete) const;
    bool remove(const Row& header) const;

private:
    std::optional<Row> neighbour(const Row& header, bool backwards) const;

    Installation& m_installation;
    const TextField& m_key;
    std::vector<const View*> m_items;
};

/// Runs a write; false when the table refused it. Trouble with the file, or a number too wide, is thrown on.
bool attempt(const std::function<void()>& write);

/// "此編號已存在檔內"
Refusal keyTaken(const Installation& installation);

} // namespace workshop
