/*
 * Edits a small table as a whole in one grid. The screen opens for browsing; Edit reads the rows
 * afresh and unlocks them, and Save or Undo leads back through reload() to browsing. A save
 * filters a copy of the rows, writes it in one transaction and commits only after the test for
 * repeated codes.
 */
#include "framework/code_list.h"

#include "framework/bar.h"
#include "framework/record_store.h"

namespace workshop {

// The screen keeps a reference to this declaration, which must therefore outlive it.
std::unique_ptr<Screen> CodeList::make(const Opening& opening) const
{
    auto screen = std::make_unique<CodeListScreen>(opening, *this);
    screen->setForm(screen->grid);
    return screen;
}

// The grid is built over `rows`, so `rows` has to stay declared before it. The initialisers read
// `declared` because m_declared is set later than both.
CodeListScreen::CodeListScreen(const Opening& opening, const CodeList& declared)
    : Screen(opening, declared.caption), rows(store().rows(declared.view.query())),
      grid(make<LineGrid>(rows, declared.columns)), m_declared(declared),
      m_use(openfile(installation(), declared.view.table()))
{
    if (declared.modeless)
        setModeless();
    const auto standard = [this](BarButton which, std::function<void()> action) {
        return barButton(installation(), which, std::move(action));
    };
    // Shown where the list has a window of its own to adjust.
    Button adjusts = adjustButton().whileBrowsing();
    if (!workspace().has(scriptName()))
        adjusts.shownIf(false);
    setPreferredSize(620, 520);
    setBand(declared.help);
    // Edit calls reload() first, since that ends in Browse mode and would undo a setMode(Edit)
    // made before it.
    setBar({{standard(BarButton::Edit,
                      [this] {
                          reload();
                          setMode(Mode::Edit);
                      })},
            {standard(BarButton::Save, [this] { save(); }), standard(BarButton::Undo, [this] { reload(); })},
            {standard(BarButton::Print, [this] { open(m_declared.print); })
                 .whileBrowsing()
                 .shownIf(declared.print != nullptr),
             adjusts, standard(BarButton::Close, [this] { dismiss(); })}});
}

// Closing is ignored while editing: the person has to save or undo first.
void CodeListScreen::dismiss()
{
    if (isEditing())
        return;
    log(installation().wording("離開處理", "Quit"), "closebtn");
    accept();
}

void CodeListScreen::save()
{
    beforeSave();
    RowSet written = rows;
    // One blank required column is enough to drop a row, even if the others are filled. With no
    // required columns, all rows stay.
    written.removeIf([this](const Row& row) {
        return std::ranges::any_of(m_declared.required,
                                   [&](const Column& column) { return isBlank(row.value(column)); });
    });

    bool saved = false;
    {
        Transaction tx(store());
        saved = attempt([&] { tx.write(written); });
        if (saved) {
            // Runs after the write, so the counts include the new rows, and before the commit. A
            // refusal leaves save() at once, skipping reload(), so the typed rows stay in the
            // grid.
            refuseRepeatedCodes(tx, written);
            tx.commit();
        }
    }
    reload();
    msgbox(saved ? installation().wording("S存檔完畢!", "SSave completed!")
                 : installation().wording("W存檔不成功!請重存!",
                                          "WSave unsuccessful,please check and re-save!"));
}

/// Only the codes typed now: a pair that is on file already must not make the list impossible to save.
void CodeListScreen::refuseRepeatedCodes(const Reader& reader, const RowSet& written) const
{
    // The row itself is already written and counts as 1; a count of 2 means that another row has
    // the code. Without a unique column nothing is tested.
    const Column* code = m_declared.unique;
    for (const Row& row : written)
        if (code && (row.isNew() || row.isChanged(*code)) &&
            reader.count(from(code->table()).where(equals(*code, row.value(*code)))) > 1)
            throw keyTaken(installation());
}

// Also serves as Undo: whatever was typed and not saved is replaced by the stored rows.
void CodeListScreen::reload()
{
    setMode(Mode::Browse);
    rows = store().rows(m_declared.view.query());
    refresh();
}

} // namespace workshop
