// The base of the windows that add one customer or part without leaving the work in hand.
#pragma once

#include "common/table_use.h"
#include "framework/dialog.h"

namespace workshop {

/// It stores the new row at once, and hands back its code.
class QuickAdd : public Dialog {
protected:
    /// `blankCode` is the message for a row without a code.
    QuickAdd(const Opening& opening, const QString& caption, const TextField& code, const char* blankCode);

    Row added;

private:
    void confirm() override;

    const TextField& m_code;
    const char* m_blankCode;
    TableUse m_use;
};

} // namespace workshop
