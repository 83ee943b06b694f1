#pragma once
// The date calculator's arithmetic, on QDate and without widgets: the calendar range, the
// period between two dates (days, whole weeks, weekday rows, years-months-days), adding and
// subtracting years, months and days, the year table of a calendar and its day-of-year box,
// and the week numbers. The Calendar page of CCash only wires these to its controls.
//
// Data flow of the page: a date picked on a month view -> syncStartDate/syncEndDate ->
// YearRow and dayOfYear for the day box, pageWeekNumber for the week label ->
// PeriodCalculator::computePeriod -> PeriodFields -> the result boxes.
#include "cash/cash_state.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace dates {

// 1 January 1753 to 31 December 2999, both included: every date a calendar may hold.
using cash::calendarFirst;
using cash::calendarLast;
using cash::inCalendarRange;

// The period as years, months and days. The months and the days follow the start moved
// by 12*years + months calendar months in one addition (QDate::addMonths from the start,
// which cuts the day to a shorter month's last day): so start.addMonths(12*years + months)
// .addDays(days) is always the end, and a forward period has no negative part (backward:
// no positive part), months within -11..11. 31 January to 29 April 2001 is 2 months 29 days.
struct Period {
    int years = 0;
    int months = 0;
    int days = 0;
    friend bool operator==(const Period&, const Period&) = default;
};
Period periodBetween(QDate start, QDate end);

// Row 0 is the week's first day, row 6 the day before it.
int weekdayRow(QDate date, Qt::DayOfWeek firstDay);

// Everything computePeriod shows, from the two dates and the first day of the week.
struct PeriodFields {
    qint64 days = 0;  // end minus start
    qint64 weeks = 0; // days / 7, truncated toward zero
    // Per weekday row: the days of that weekday after the earlier date up to and including
    // the later one, negative for a backward period; the seven add up to days.
    std::array<qint64, 7> weekdays{};
    Period period;
};
PeriodFields periodFields(QDate start, QDate end, Qt::DayOfWeek firstDay);

// computePeriod's memory: recomputes only when a date differs from the last run's, so the
// re-entered change handlers of one user action cost nothing after the first.
class PeriodCalculator {
  public:
    explicit PeriodCalculator(Qt::DayOfWeek firstDay = Qt::Sunday) : firstDay_(firstDay) {}
    // True when the fields were recomputed (a date differs from ComputedStart/ComputedEnd).
    bool computePeriod(QDate start, QDate end);
    const PeriodFields& fields() const { return fields_; }
    QDate computedStart() const { return computedStart_; }
    QDate computedEnd() const { return computedEnd_; }
    Qt::DayOfWeek firstDay() const { return firstDay_; }

  private:
    Qt::DayOfWeek firstDay_;
    QDate computedStart_; // empty until the first run
    QDate computedEnd_;
    PeriodFields fields_;
};

// The add/subtract step: start plus (or minus) 12*years months, then that plus the months,
// then plus the days. nullopt when any step leaves the calendar range; the amounts are the
// add boxes' numbers (0 to 999999), and larger ones fail the same way instead of overflowing.
std::optional<QDate> addToDate(QDate start, qint64 years, qint64 months, qint64 days, bool subtract);

// One row of YearTable: 1 January of the date's year, 1 January of the next, and the days
// between (365 or 366), which is also the up-down's upper limit.
struct YearRow {
    QDate firstDay;
    QDate nextYear;
    int days = 0;
};
YearRow yearRow(QDate date);
// 1 for 1 January.
int dayOfYear(QDate date);

// The number a day box's text stands for: its leading digits, 0 for none; saturates far
// above any day of a year instead of overflowing.
qint64 leadingNumber(QStringView text);

// A day box's change: the text it must show (its number as an integer), and the day it
// accepts: the typed number when it lies in 1..days of the year, otherwise the last
// accepted one, which the box then shows with its text selected.
struct DayBoxStep {
    QString text;
    int acceptedDay = 1;
    bool restored = false; // the typed number was refused
    QDate date;            // the accepted day of the year as a date
};
DayBoxStep dayBoxStep(QStringView typed, QDate calendarDate, int lastAccepted);

// The week label of the page. On a locale whose week begins on Monday it is the ISO 8601
// week; otherwise weeks begin on the locale's first day and week 1 is the one holding
// 1 January (so 1 to 54).
int pageWeekNumber(QDate date, Qt::DayOfWeek firstDay);

// The calendar report's week: weeks begin on Sunday and week 1 holds 1 January, 1 to 54.
int calendarReportWeek(QDate date);

} // namespace dates
