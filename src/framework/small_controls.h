// Small ready-made parts of a form that no screen needs yet. What they are bound to must outlive the form.
#pragma once

#include "framework/form.h"
#include "platform/desktop.h"

namespace workshop {

/// `msmail`: a button that hands the draft, as it is at the click, to the person's mail program.
Button msmail(Screen& screen, const MailDraft& draft);

/// `getslider`: a slider, and a field that shows where it stands.
Element getslider(Screen& screen, int& value, int lowest = 0, int highest = 10);

/// `getphoto`: a picture that is kept inside a memo field of the screen's row.
Element getphoto(Screen& screen, const Field<QString>& pphofield);

} // namespace workshop
