#include "framework/calendar.h"

#include "framework/screen.h"
#include "framework/theme.h"

#include <QCalendarWidget>

namespace workshop {

std::optional<Date> pickDate(Screen& opener, const Date& start)
{
    const Installation& installation = opener.installation();
    QDialog window(&opener);
    window.setWindowTitle(installation.wording("萬年曆", "Calendar"));

    auto* calendar = new QCalendarWidget;
    calendar->setLocale(installation.isEnglish() ? QLocale(QLocale::English)
                                                 : QLocale(QLocale::Chinese, QLocale::Taiwan));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate((start.isEmpty() ? installation.today : start).toQDate());
    calendar->setMinimumSize(360, 260);
    calendar->findChild<QToolButton*>("qt_calendar_prevmonth")->setIcon(icon("previous", Qt::white));
    calendar->findChild<QToolButton*>("qt_calendar_nextmonth")->setIcon(icon("next", Qt::white));
    QObject::connect(calendar, &QCalendarWidget::activated, &window, &QDialog::accept);
    QObject::connect(calendar, &QCalendarWidget::clicked, &window, &QDialog::accept);
    (new QVBoxLayout(&window))->addWidget(calendar);
    calendar->setFocus();

    return window.exec() ? std::optional(Date(calendar->selectedDate())) : std::nullopt;
}

} // namespace workshop
