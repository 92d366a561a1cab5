// The windows of customer service and of the address tree that the master screens open, with what each is
// given. Their buttons are greyed while no screen is registered under the name.
#pragma once

#include "framework/typed_window.h"

namespace workshop {

/// Whom a mail or a message is for.
struct Party {
    QString cTtype; ///< 客戶 or 廠商
    QString cTno;   ///< the code
    QString cTname;
    QString cEmail;
};

struct TextMessageTarget {
    QString mobile;
};

struct DialList {
    QStringList numbers;
};

inline constexpr TypedWindow<Party> mailWindow{"addmail"};
inline constexpr TypedWindow<Party> phoneMessageWindow{"addmsg"};
inline constexpr TypedWindow<TextMessageTarget> textMessageWindow{"addmsg2"};
inline constexpr TypedWindow<DialList> dialWindow{"callout"};

/// It takes nothing, and hands back the address that was put together, its postcode first.
inline constexpr char addressWindow[] = "getaddr";

} // namespace workshop
