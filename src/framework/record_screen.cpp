/*
 * Runs a screen that pages through records, each a header row with its item rows, and enters,
 * edits and deletes them. Every change of record goes through showRecord(), which loads the rows
 * into m_record, sets the position to Between and returns to Browse mode. Callers that need
 * another position or mode must therefore set it afterwards. When a stored row has vanished or a
 * save has failed, the screen moves to a neighbouring or the last record, and to a blank one when
 * the table is empty.
 */
#include "framework/record_screen.h"

#include "common/options/screens.h"
#include "framework/bar.h"

namespace workshop {

RecordScreen::RecordScreen(const Opening& opening, RecordForm form)
    : Screen(opening, form.caption), m_form(std::move(form)),
      m_records(installation(), m_form.key, m_form.items), m_record(m_records.blank())
{
    m_uses.push_back(openfile(installation(), m_form.key.table()));
    for (const View* view : m_form.items)
        m_uses.push_back(openfile(installation(), view->table()));
    // The header is bound once, before the first record is shown; showRecord() later assigns into
    // that same object.
    bindRow(m_record.header);
    goTo(opening.value.trimmed());

    const auto standard = [this](BarButton which, void (RecordScreen::*action)()) {
        return barButton(installation(), which, [this, action] { (this->*action)(); });
    };
    // An empty window name hides the button. The setting that hides the browse button works by
    // passing such a name.
    const auto opens = [&](BarButton which, void (RecordScreen::*action)(), const QString& window) {
        return standard(which, action).shownIf(!window.isEmpty()).opens(window);
    };
    // First and Previous share the end First, and Next and Last share Last, so each pair is
    // disabled together at its end. At Between all four are enabled.
    const auto moves = [this](BarButton which, void (RecordScreen::*move)(Position), Position end) {
        return barButton(installation(), which, [=, this] { (this->*move)(end); }).enabledWhen([=, this] {
            return m_position != end;
        });
    };
    Button adjusts = adjustButton().whileBrowsing();
    setBand(m_form.help);
    setBar({{standard(BarButton::New, &RecordScreen::startNew),
             opens(BarButton::Query, &RecordScreen::search, m_form.search),
             standard(BarButton::Edit, &RecordScreen::startEdit).shownIf(m_form.editable),
             standard(BarButton::Delete, &RecordScreen::remove)},
            {standard(BarButton::Save, &RecordScreen::save), standard(BarButton::Undo, &RecordScreen::undo)},
            {moves(BarButton::First, &RecordScreen::moveToEnd, Position::First),
             moves(BarButton::Previous, &RecordScreen::moveBy, Position::First),
             moves(BarButton::Next, &RecordScreen::moveBy, Position::Last),
             moves(BarButton::Last, &RecordScreen::moveToEnd, Position::Last),
             opens(BarButton::Browse, &RecordScreen::browse,
                   settings()[option::hideBrowseButton] ? "" : m_form.browse)},
            m_form.buttons,
            {opens(BarButton::Print, &RecordScreen::print, m_form.print),
             m_form.adjustable ? adjusts : adjusts.shownIf(false),
             standard(BarButton::Close, &RecordScreen::dismiss)}});
}

void RecordScreen::showRecord(const std::optional<Row>& header)
{
    // Loading comes before anything is changed, so if it throws, the record on show and the entry
    // in it are left alone.
    Record loaded = m_records.load(header);
    focusChain().abandon();
    m_record.header = std::move(loaded.header);
    // This overwrites existing elements and does not grow the target, so m_record must already
    // have a place for each loaded element.
    std::ranges::move(loaded.items, m_record.items.begin());
    m_position = Position::Between;
    for (Control* control : focusChain().controls())
        if (auto* grid = dynamic_cast<LineGrid*>(control))
            grid->rewind();
    recordShown();
    setMode(Mode::Browse);
}

void RecordScreen::goTo(const QString& key)
{
    // An empty or unknown key leads to the first record.
    const auto found = key.isEmpty() ? std::nullopt : store().find(m_form.key, key);
    showRecord(found ? found : m_records.first());
}

bool RecordScreen::reread()
{
    const auto stored = store().reread(header());
    // A false result means that the row is gone, and by then its successor is already on show.
    stored ? showRecord(stored) : showSuccessor();
    return stored.has_value();
}

void RecordScreen::showSuccessor()
{
    // The header in memory still tells where the deleted row stood. Of records 1 to 5, deleting 3
    // shows 4 as Between, deleting 4 shows 5 as Last, and deleting 5 finds no next one and shows 4
    // as Last.
    const auto next = m_records.after(header());
    showRecord(next ? next : m_records.last());
    m_position = next && m_records.after(*next) ? Position::Between : Position::Last;
}

void RecordScreen::startNew()
{
    showRecord(std::nullopt);
    // The blank record is filled while the screen is still in Browse; New is set last because
    // showRecord() would undo it.
    fillNew();
    setMode(Mode::New);
}

void RecordScreen::startEdit()
{
    if (!hasRecord())
        throw Refusal("S 無資料可修改，請點選新增功能");
    // The refusal comes after reread() has moved on, so the person sees the successor behind the
    // message.
    if (!reread())
        throw Refusal("W此筆資料已被其他使用者刪除");
    setMode(Mode::Edit);
}

void RecordScreen::save()
{
    const Write how = m_form.items.empty() || m_form.checksHeader ? Write::Checked : Write::Forced;
    RecordStore::Outcome outcome;
    try {
        outcome = m_records.save(m_record, how, [this](Transaction& tx, Record& record) {
            // The key is tested after complete(), which may thus still supply it within the
            // transaction.
            complete(tx, record);
            if (isBlank(record.header[m_form.key]))
                throw Refusal(m_form.blankKey);
        });
    } catch (const StoreError& error) {
        // A full disk or a number too wide can be put right, so the entry stays.
        throw Refusal(installation().wording("S存檔不成功!請重存!", "SSave unsuccessful re-deposit!") + '\n' +
                      error.message());
    }
    if (outcome.failed()) {
        // Unlike a StoreError, which leaves the entry in place, a failed outcome drops it:
        // showRecord() overwrites m_record with the last record.
        showRecord(m_records.last());
        msgbox(installation().wording("S存檔不成功!請檢查及重新輸入!(",
                                      "SSave unsuccessful,please check and re-input!!(") +
               outcome.code + ")");
        return;
    }
    // The mode must be read here, since showRecord() sets it to Browse.
    const bool wasNew = mode() == Mode::New;
    showRecord(store().first(from(header().table()).where(hasId(header().table(), outcome.saved))));
    offerToContinue(wasNew);
}

void RecordScreen::offerToContinue(bool wasNew)
{
    if (!settings()[option::noQuestionAfterSave] &&
        installation().confirms(installation().wording("Y存檔完畢!是否繼續", "YSave success! To continue"))) {
        // After a new record another blank one is started, while after an edit the same record is
        // reread and opened again.
        wasNew ? startNew() : startEdit();
    }
}

void RecordScreen::requireRecord() const
{
    if (!hasRecord())
        throw Refusal(installation().wording("S檔內無任何資料", "WFile without any data"));
}

bool RecordScreen::confirmsDelete()
{
    const Message question{installation().wording("是否確定刪除?", "Are you sure you deleted?"),
                           installation().wording("訊息視窗", "Message window"), Message::Question,
                           Message::YesNo, Answer::No};
    // Any answer but Yes keeps the record.
    return installation().prompter.ask(question) == Answer::Yes;
}

void RecordScreen::remove()
{
    requireRecord();
    setMode(Mode::Deleting);
    if (!confirmsDelete())
        return;
    if (m_records.remove(header())) {
        showSuccessor();
    } else {
        showRecord(m_records.last());
        msgbox(installation().wording("S存檔不成功!請重存!", "SSave unsuccessful re-deposit!"));
    }
    // Both branches went through showRecord() and so ended in Browse. Setting the mode again
    // leaves the screen in Deleting, as a declined question does.
    setMode(Mode::Deleting);
}

void RecordScreen::undo()
{
    // An existing record is read back from the store. A new entry has no stored row to return to,
    // so the last record takes its place, and the log gets the key of whatever is shown then.
    hasRecord() ? void(reread()) : showRecord(m_records.last());
    log(currentKey(), "abortbtn");
}

void RecordScreen::search()
{
    goToChoice(open(m_form.search));
}

void RecordScreen::browse()
{
    goToChoice(open(m_form.browse));
}

void RecordScreen::goToChoice(const std::optional<QString>& key)
{
    // Without a choice the screen stays where it is, unless the form asks for the first record,
    // which an empty key selects.
    if (key || m_form.noChoiceShowsFirst)
        goTo(key.value_or(""));
}

void RecordScreen::print()
{
    open(m_form.print, currentKey());
}

void RecordScreen::dismiss()
{
    // Closing is ignored during an entry, which must first be saved or undone.
    if (isEditing())
        return;
    log(currentKey(), "closebtn");
    finish(currentKey());
}

void RecordScreen::moveToEnd(Position end)
{
    const auto found = end == Position::First ? m_records.first() : m_records.last();
    if (!found)
        throw Refusal(installation().wording("S檔內無任何資料", "WFile without any data"));
    showRecord(found);
    m_position = end;
}

void RecordScreen::moveBy(Position towards)
{
    const bool back = towards == Position::First;
    // A step that reaches the first or last record still leaves the position at Between. Of three
    // records, Previous on the second shows the first, and only one more press finds nothing
    // before it, sounds the bell and sets First.
    if (const auto next = back ? m_records.before(header()) : m_records.after(header()))
        return showRecord(next);
    const auto end = back ? m_records.first() : m_records.last();
    installation().prompter.bell();
    if (!end)
        return warn("檔內無任何資料", "File without any data");
    // The end is read from the store again, so it may be another record than the one on show. The
    // position is set after showRecord(), which resets it, and that disables the two buttons of
    // this direction.
    showRecord(end);
    m_position = towards;
    back ? warn("已最上一筆", "The first data") : warn("已最後一筆", "Has been for the last data");
}

void RecordScreen::warn(const char* chinese, const char* english)
{
    installation().prompter.ask({installation().wording(chinese, english),
                                 installation().wording("訊息視窗", "Message window"), Message::Warning});
}

} // namespace workshop
