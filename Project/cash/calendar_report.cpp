/*
 * Turns the Calendar page's field values into the lines of the text report, in English or Russian.
 * The time and the two period dates are formatted here, while the counts, weekday names and
 * interval arrive as finished texts. The result is 18 lines: nine of heading and totals, seven
 * weekday rows, a rule and the interval.
 */
#include "cash/calendar_report.h"

#include "core/report_file.h"
#include "platform/vb/format.h"

namespace cash {

// The mask leaves its bracket open, and calendarReportLines closes it with the word for week. In
// an English locale 7 January 2024, a Sunday, gives "Sunday, 07 January 2024. (2", as week 2
// starts on that day. The flag english picks only the mask. A date that cannot be formatted gives
// an empty text.
QString calendarReportDate(QDate date, bool english, const QLocale& locale) {
    // The report counts weeks this way whatever first day the calendars show.
    const vb::WeekRule week{Qt::Sunday, vb::WeekRule::FirstJan1};
    const QStringView mask =
        english ? QStringView(u"DDDD, dd MMMM yyyy. (ww") : QStringView(u"DDDD, dd MMMM yyyy г. (ww");
    return vb::formatDate(date, mask, locale, week).value_or(QString());
}

QStringList calendarReportLines(const CalendarReportFields& f, bool english, const QLocale& locale) {
    const QString rule = QStringLiteral("----------");
    QStringList lines;
    lines.reserve(kCalendarReportLines);
    const QString now = generalDate(f.now, locale);
    if (english) {
        lines << QStringLiteral("Calendar (today - ") + now + QLatin1Char(')') << QString()
              << QStringLiteral("Begin of period: ") + calendarReportDate(f.start, true, locale) +
                     QStringLiteral(" - week)")
              << QStringLiteral("End of period: ") + calendarReportDate(f.end, true, locale) +
                     QStringLiteral(" - week)")
              << rule << QStringLiteral("Between:") << QStringLiteral("  - weeks: ") + f.weeks
              << QStringLiteral("  - days: ") + f.days << QStringLiteral("     including on weekdays:");
    } else {
        lines << QStringLiteral("Календарь (сегодня - ") + now + QLatin1Char(')') << QString()
              << QStringLiteral("Начало периода: ") + calendarReportDate(f.start, false, locale) +
                     QStringLiteral(" - неделя)")
              << QStringLiteral("Конец периода: ") + calendarReportDate(f.end, false, locale) +
                     QStringLiteral(" - неделя)")
              << rule << QStringLiteral("В периоде:") << QStringLiteral("  - недель: ") + f.weeks
              << QStringLiteral("  - дней: ") + f.days << QStringLiteral("     в том числе по дням недели:");
    }
    // Count first, then name, in the order the page shows its rows.
    for (int row = 0; row < 7; ++row)
        lines << QStringLiteral("      - ") + f.weekdayCounts[row] + QStringLiteral(" - ") +
                     f.weekdayNames[row];
    lines << rule << (english ? QStringLiteral("interval: ") : QStringLiteral("интервал: ")) + f.interval;
    return lines;
}

} // namespace cash
