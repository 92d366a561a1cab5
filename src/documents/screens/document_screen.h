// The family of numbered documents whose save has rules of its own: orders, estimates, transfers, receipts.
#pragma once

#include "documents/rules/document.h"
#include "framework/record_screen.h"

namespace workshop {

struct DocumentForm {
    QString caption;
    const DocumentKind& kind;
    /// The kind's own save, which returns the number, and its delete.
    QString (*save)(Installation&, Record);
    bool (*remove)(Installation&, const Row& header);
    /// As in a RecordForm.
    QString search, browse, print;
    QString help;
    /// Every button writes to the change log; a save or a delete writes START and then how it ended.
    bool logsButtons = true;
    /// Asks before a delete and after a save as a master form does.
    bool asksLikeMasterForm = false;
    /// Where numbers follow the date, a new document whose date is left empty asks this, with OK and Cancel:
    /// OK keeps the focus on the date, Cancel goes on with the empty date, which the save makes the working
    /// date. Without it, the date is refused.
    const char* emptyDateAsks = nullptr;
};

/// A save that is refused or fails leaves the screen in its mode, with everything that was typed.
class DocumentScreen : public RecordScreen {
public:
    DocumentScreen(const Opening& opening, DocumentForm form);

protected:
    /// The number, which is typed only for a new document, and only where the installation types its numbers.
    Input numberBox(const QString& caption, const QString& lookup);
    /// The date. Where numbers follow the date, leaving it shows a new document its number.
    Input dateBox(const QString& caption);

    /// The last word before a save, once the number has passed; false keeps the entry.
    virtual bool confirmsSave() { return true; }
    /// What a save's rows in the change log say besides the number.
    virtual QString saveNote() const { return {}; }
    /// A row of the change log with the number on the screen, if this document logs its buttons.
    void logButton(const QString& cmdname, const QString& okmark = {}, const QString& note = {});

    void startNew() override;
    void startEdit() override;
    void save() override;
    void remove() override;
    void undo() override;
    void search() override;
    void print() override;
    void adjust() override;
    bool confirmsDelete() override;
    void offerToContinue(bool wasNew) override;

private:
    NumberingMode numberingMode() const { return m_form.kind.numbering.mode(settings()); }
    /// Runs a write, and logs REVERT when it throws.
    void logFailure(const QString& cmdname, const QString& note, const std::function<void()>& write);

    DocumentForm m_form;
};

} // namespace workshop
