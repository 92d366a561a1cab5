/*
 * Asks for one date in a modal window around Qt's calendar widget, where one click on a day is
 * enough to choose it. Under the Roc date format the calendar is first adapted: the year in its
 * header is relabelled, and a spin box takes the place of Qt's own year editing. Inside the widget
 * dates stay Western throughout; the offset is applied just where a year is shown or typed.
 */
#include "framework/calendar.h"

#include "framework/screen.h"
#include "framework/theme.h"

#include <QCalendarWidget>
#include <QSpinBox>

namespace workshop {
namespace {

// Year 1 of the Republic is 1912, so 2024 is shown as 113.
constexpr int rocOffset = 1911;

/// Where dates are written in the years of the Republic, the calendar counts them too: the header names the
/// year so, and a click on it lets that year be typed.
void countRocYears(QCalendarWidget& calendar, bool english)
{
    // Found by the name Qt gives its inner button; without it the calendar stays in Western years.
    auto* yearButton = calendar.findChild<QToolButton*>("qt_calendar_yearbutton");
    if (!yearButton)
        return;
    const auto name = [=](int year) {
        return english ? QString("ROC %1").arg(year - rocOffset)
                       : QString("民國 %1 年").arg(year - rocOffset);
    };
    const auto rename = [=](int year, int) { yearButton->setText(name(year)); };
    QObject::connect(&calendar, &QCalendarWidget::currentPageChanged, yearButton, rename);
    // The signal reports later page changes only, so the first label is set by hand.
    rename(calendar.yearShown(), 0);

    calendar.setMinimumDate(QDate(rocOffset + 1, 1, 1));
    calendar.setDateEditEnabled(false); // its own editor would read typed digits as a Western year
    auto* typed = new QSpinBox(yearButton->parentWidget());
    typed->setObjectName("rocYear");
    typed->setRange(1, calendar.maximumDate().year() - rocOffset);
    typed->setAlignment(Qt::AlignCenter);
    typed->setPrefix(english ? "ROC " : "民國 ");
    typed->hide();
    // Drops Qt's own handler, which would open its Western year editor as well.
    QObject::disconnect(yearButton, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(yearButton, &QToolButton::clicked, typed, [=, &calendar] {
        typed->setGeometry(yearButton->geometry());
        typed->setValue(calendar.yearShown() - rocOffset);
        typed->show();
        typed->raise();
        typed->selectAll();
        typed->setFocus();
    });
    // Hiding the box takes its focus, which can end the editing a second time; the visibility test
    // stops that second run.
    QObject::connect(typed, &QSpinBox::editingFinished, &calendar, [=, &calendar] {
        if (!typed->isVisible())
            return;
        typed->hide();
        const QDate first(typed->value() + rocOffset, calendar.monthShown(), 1);
        // Keeps the selected day, cut to the month's length: from 29 February 2024, typing 112
        // gives min(29, 28), so 28 February 2023.
        calendar.setSelectedDate(
            first.addDays(std::min(calendar.selectedDate().day(), first.daysInMonth()) - 1));
        calendar.setFocus();
    });
}

} // namespace

std::optional<Date> pickDate(Screen& opener, const Date& start)
{
    const Installation& installation = opener.installation();
    QDialog window(&opener);
    window.setWindowTitle(installation.wording("萬年曆", "Calendar"));

    auto* calendar = new QCalendarWidget;
    calendar->setLocale(installation.isEnglish() ? QLocale(QLocale::English)
                                                 : QLocale(QLocale::Chinese, QLocale::Taiwan));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (installation.dateFormat() == DateFormat::Roc)
        countRocYears(*calendar, installation.isEnglish());
    // Set after the relabelling is connected, so that a jump to another page renames the header
    // too.
    calendar->setSelectedDate((start.isEmpty() ? installation.today : start).toQDate());
    calendar->setMinimumSize(360, 260);
    calendar->findChild<QToolButton*>("qt_calendar_prevmonth")->setIcon(icon("previous", Qt::white));
    calendar->findChild<QToolButton*>("qt_calendar_nextmonth")->setIcon(icon("next", Qt::white));
    QObject::connect(calendar, &QCalendarWidget::activated, &window, &QDialog::accept);
    QObject::connect(calendar, &QCalendarWidget::clicked, &window, &QDialog::accept);
    (new QVBoxLayout(&window))->addWidget(calendar);
    calendar->setFocus();

    // The window's layout has made the calendar its child, so it is still alive here.
    return window.exec() ? std::optional(Date(calendar->selectedDate())) : std::nullopt;
}

} // namespace workshop
