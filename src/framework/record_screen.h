// The family of master forms and documents: one record at a time, under the standard bar `cmdmenu` and the
// navigation bar `fpointer`.
#pragma once

#include "common/table_use.h"
#include "framework/line_grid.h"
#include "framework/record_store.h"
#include "framework/screen.h"

namespace workshop {

struct RecordForm {
    QString caption;
    /// `pMainfield`: the key of the header's table.
    const TextField& key;
    /// `pItemtable` and the further item views.
    std::vector<const View*> items;
    /// The windows behind "查詢", "瀏灠" and "列印". Without one, its button is hidden. The first two hand
    /// back a key; the last is opened with the current one.
    QString search, browse, print;
    bool adjustable = true;
    /// Whether a stored record may be edited; without, the edit button is hidden.
    bool editable = true;
    /// Whether a search or browse list that ends without a choice moves to the first record.
    bool noChoiceShowsFirst = false;
    /// A record with lines is not written over another workstation's change of its header either.
    bool checksHeader = false;
    /// The message for a blank key at the save.
    QString blankKey = "S 編號無法為空白,故不可存檔";
    QString help;
    /// The screen's own buttons in the bar, behind those that move.
    std::vector<Button> buttons;
};

/// It opens on the record that the Opening's value names, or else on the first.
class RecordScreen : public Screen {
public:
    RecordScreen(const Opening& opening, RecordForm form);

    /// These stay the same objects while the screen moves from record to record.
    Record& record() { return m_record; }
    const Record& record() const { return m_record; }
    Row& header() { return m_record.header; }
    const Row& header() const { return m_record.header; }
    RowSet& lines(int item = 0) { return m_record.items.at(item); }
    QString currentKey() const { return header()[m_form.key]; }
    /// False in an empty table, and for a new record.
    bool hasRecord() const { return !header().isNew(); }

    /// Shows that record; the first when there is none with the key.
    void goTo(const QString& key);
    /// Reads the shown record again; false when it is gone.
    bool reread();

protected:
    // Steps that a screen adds to the bar's own.
    /// Gives a new record its defaults.
    virtual void fillNew() {}
    /// Completes the record that is about to be written, inside the save's transaction. It works on a copy,
    /// so a Refusal keeps the entry as it was typed.
    virtual void complete(Transaction&, Record&) {}
    /// Another record has come onto the screen.
    virtual void recordShown() {}

    // The buttons. A screen may surround them with its own steps, or replace them.
    virtual void startNew();
    virtual void startEdit();
    virtual void save();
    virtual void remove();
    virtual void undo();
    virtual void search();
    virtual void browse();
    virtual void print();
    void dismiss() override;
    /// The question before a delete, and the one after a save that may start the next entry.
    virtual bool confirmsDelete();
    virtual void offerToContinue(bool wasNew);
    /// Refuses while no stored record is shown.
    void requireRecord() const;

    /// Back to browse mode on that header, with the whole navigation bar enabled.
    void showRecord(const std::optional<Row>& header);
    /// After the shown record was deleted: the one that followed it, or else the last.
    void showSuccessor();
    const RecordStore& records() const { return m_records; }

private:
    enum class Position { Between, First, Last };
    void goToChoice(const std::optional<QString>& key);
    void moveToEnd(Position end);
    void moveBy(Position towards);
    void warn(const char* chinese, const char* english);

    RecordForm m_form;
    RecordStore m_records;
    Record m_record;
    Position m_position = Position::Between;
    std::vector<TableUse> m_uses;
};

} // namespace workshop
