/*
 * Stores one new row from a small dialog and hands its code back to the opener: the constructor
 * binds the row to the form, and confirming checks the right, then the code, then saves.
 */
#include "masters/screens/quick_add.h"

#include "framework/record_store.h"

namespace workshop {

QuickAdd::QuickAdd(const Opening& opening, const QString& caption, const TextField& code,
                   const char* blankCode, RightsKey master)
    : Dialog(opening, caption, Mode::New), added(code.table()), m_code(code), m_blankCode(blankCode),
      m_master(master), m_use(openfile(installation(), code.table()))
{
    bindRow(added);
}

void QuickAdd::confirm()
{
    if (!installation().rights(m_master).allows(Right::New))
        throw Refusal("S 使用權限不足,不可使用此功能");
    if (isBlank(added[m_code]))
        throw Refusal(m_blankCode);
    const QString failure = "S存檔不成功,請重試!";
    try {
        const RecordStore records(installation(), m_code, {});
        // Only a saved row reaches finish(), so an opener that gets a code back can count on the
        // row being stored.
        if (!records.save({added}, Write::Forced, [](Transaction&, Record&) {}).failed())
            return finish(added[m_code]);
    } catch (const StoreError& error) {
        throw Refusal(failure + '\n' + error.message()); // a full disk must not cost the entry
    }
    msgbox(failure);
    reject();
}

} // namespace workshop
