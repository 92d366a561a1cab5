#include "service/rules/todo.h"

#include "common/options/modules.h"
#include "schema/service/counters.h"
#include "schema/service/messages.h"
#include "schema/service/todos.h"

namespace workshop {

const Numbering todoNumbers{option::todoNumbering, option::todoLetter, cr::wkmsg.tradeno, cr::crseqno.wkmsgno,
                            &cr::crwkseqno};
const Numbering messageNumbers{option::messageNumbering, option::messageLetter, cr::svevent.tradeno,
                               cr::crseqno.sveventno, &cr::sveseqno};

namespace {
constexpr auto noDate = "X　建檔日期未輸入";
}

QString previewServiceNumber(const Reader& reader, const Settings& settings, const Numbering& numbering,
                             const Date& date)
{
    if (numbering.isByDate(settings) && date.isEmpty())
        return {};
    return numbering.preview(reader, settings, date);
}

QString takeServiceNumber(Transaction& tx, const Settings& settings, const Numbering& numbering,
                          const Date& date, const QString& typed)
{
    if (numbering.isByDate(settings) && date.isEmpty())
        throw Refusal(noDate);
    return numbering.take(tx, settings, date, typed);
}

QString clockTime(const QTime& time)
{
    return time.toString("HH:mm:ss");
}

} // namespace workshop
