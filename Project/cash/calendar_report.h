#pragma once
// The calendar report: eighteen lines describing the period of the Calendar page. The page's
// fields come in as they stand (the date calculator keeps them current); only the two date
// lines are computed here, through the one mask formatter. The lines go to the preview's
// list or, one line each, into a report file.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

namespace cash {

struct CalendarReportFields {
    QDateTime now;                        // line 1, read once
    QDate start;                          // MonthView1
    QDate end;                            // MonthView2
    QString weeks;                        // lblWeekBetween2
    QString days;                         // lblDayBetween2
    std::array<QString, 7> weekdayCounts; // txt1Number(0..6)
    std::array<QString, 7> weekdayNames;  // txt1Name(0..6)
    QString interval;                     // allDate
};

inline constexpr int kCalendarReportLines = 18;

// The report's lines in English (`english`) or Russian.
QStringList calendarReportLines(const CalendarReportFields& fields, bool english,
                                const QLocale& locale = QLocale());

// A date line's date: "DDDD, dd MMMM yyyy. (ww" in English, "DDDD, dd MMMM yyyy г. (ww" in
// Russian, with weeks beginning on Sunday and week 1 holding 1 January (1 to 54).
QString calendarReportDate(QDate date, bool english, const QLocale& locale = QLocale());

} // namespace cash
