/*
 * Adds document numbering, confirmations and a button log to the record screen. The numbering mode
 * decides whether the number is typed, previewed for a new record, or previewed from the date. A
 * save or delete logs START, then ABORT when the user declines, REVERT when the write throws, or
 * COMMIT when it succeeds. The writing itself is done by the functions that the form supplies.
 */
#include "documents/screens/document_screen.h"

namespace workshop {

// The base is initialised before `m_form`, so it reads `form` while that still holds its values;
// the move comes last.
DocumentScreen::DocumentScreen(const Opening& opening, DocumentForm form)
    : RecordScreen(opening, {.caption = form.caption,
                             .key = form.kind.number(),
                             .items = form.kind.items,
                             .search = form.search,
                             .browse = form.browse,
                             .print = form.print,
                             .help = form.help}),
      m_form(std::move(form))
{
}

Input DocumentScreen::numberBox(const QString& caption, const QString& lookup)
{
    const TextField& number = m_form.kind.number();
    // The checkout and the receipts look a number up without the blanks around it.
    return key(number, caption)
        .lookup(lookup)
        .check([&number](Row& header) { header.set(number, header[number].trimmed()); })
        .enabledWhen([this] { return numberingMode() == NumberingMode::Typed; });
}

Input DocumentScreen::dateBox(const QString& caption)
{
    return field(m_form.kind.date, caption).todayWhenEmpty().onLeave([this] {
        // Where the number does not depend on the date, leaving the box changes nothing.
        if (!m_form.kind.numbering.isByDate(settings()))
            return;
        if (m_form.emptyDateAsks && mode() == Mode::New && header()[m_form.kind.date].isEmpty()) {
            if (msgbox(m_form.emptyDateAsks) == Answer::Ok)
                throw Refusal(""); // stays, without a second message
            // The date stays empty and no number is previewed yet; save() fills in the working
            // date.
            return;
        }
        previewNumber(installation(), m_form.kind, header());
    });
}

void DocumentScreen::logButton(const QString& cmdname, const QString& okmark, const QString& note)
{
    if (m_form.logsButtons)
        log(currentKey(), cmdname, okmark, note);
}

// The exception is passed on after logging, so the caller's remaining steps, such as logging
// COMMIT, do not run.
void DocumentScreen::logFailure(const QString& cmdname, const QString& note,
                                const std::function<void()>& write)
{
    try {
        write();
    } catch (...) {
        logButton(cmdname, "REVERT", note);
        throw;
    }
}

void DocumentScreen::startNew()
{
    RecordScreen::startNew();
    // Only serial numbers are previewed here. One that depends on the date is previewed when the
    // date box is left.
    if (numberingMode() == NumberingMode::Serial)
        previewNumber(installation(), m_form.kind, header());
    logButton("newbtn");
}

void DocumentScreen::startEdit()
{
    logButton("editbtn");
    RecordScreen::startEdit();
}

void DocumentScreen::save()
{
    const QString note = saveNote();
    logButton("savebtn", "START", note);
    // A date that was let go empty is the working date, and the number follows it.
    if (m_form.emptyDateAsks && header()[m_form.kind.date].isEmpty())
        header().set(m_form.kind.date, installation().today);
    // Comes after the empty date is filled in, since the number may depend on it.
    checkNumber(settings(), m_form.kind, header());
    if (!confirmsSave())
        return logButton("savebtn", "ABORT", note);

    // Taken before the write and goTo(), because offerToContinue() needs the mode in which the
    // save began.
    const bool wasNew = mode() == Mode::New;
    QString number;
    logFailure("savebtn", note, [&] { number = m_form.save(installation(), record()); });
    // Uses the number that the save returned, not the one in the header.
    goTo(number);
    logButton("savebtn", "COMMIT", note);
    offerToContinue(wasNew);
}

void DocumentScreen::offerToContinue(bool wasNew)
{
    if (m_form.asksLikeMasterForm)
        RecordScreen::offerToContinue(wasNew);
    else if (wasNew && installation().confirms("Y存檔完成,是否繼續"))
        startNew();
}

bool DocumentScreen::confirmsDelete()
{
    return m_form.asksLikeMasterForm ? RecordScreen::confirmsDelete()
                                     : installation().confirms("Y確定刪除本筆資料");
}

void DocumentScreen::remove()
{
    requireRecord();
    logButton("delbtn", "START");
    if (!confirmsDelete())
        return logButton("delbtn", "ABORT");

    bool wasThere = false;
    logFailure("delbtn", {}, [&] { wasThere = m_form.remove(installation(), header()); });
    // A record that was already gone is logged as ABORT, as nothing was deleted. The screen still
    // moves on, and the user is told afterwards.
    logButton("delbtn", wasThere ? "COMMIT" : "ABORT");
    showSuccessor();
    if (!wasThere)
        msgbox("S此筆資料已被其他使用者刪除");
}

void DocumentScreen::undo()
{
    logButton("abortbtn");
    RecordScreen::undo();
}

void DocumentScreen::search()
{
    logButton("seabtn");
    RecordScreen::search();
}

void DocumentScreen::print()
{
    logButton("prnbtn");
    RecordScreen::print();
}

void DocumentScreen::adjust()
{
    // Calls log() directly, so this button is logged even where `logsButtons` is off.
    log(currentKey(), "showbtn");
    RecordScreen::adjust();
}

} // namespace workshop
