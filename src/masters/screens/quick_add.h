// The base of the windows that add one customer or part without leaving the work in hand.
#pragma once

#include "common/table_use.h"
#include "framework/dialog.h"

namespace workshop {

/// It stores the new row at once, and hands back its code. Whoever opened it, only a user whom the master
/// screen allows to add may store.
class QuickAdd : public Dialog {
protected:
    /// `blankCode` is the message for a row without a code; `master` is the function of the master's screen.
    QuickAdd(const Opening& opening, const QString& caption, const TextField& code, const char* blankCode,
             RightsKey master);

    Row added;

private:
    void confirm() override;

    const TextField& m_code;
    const char* m_blankCode;
    RightsKey m_master;
    TableUse m_use;
};

} // namespace workshop
