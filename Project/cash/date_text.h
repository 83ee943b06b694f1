#pragma once
// The date calculator's texts: the period line, the weekday rows' names, the four copy
// forms of a date, the go-to entries' form, the pickers' form, and the one reader of dates
// from text (clipboard, go-to captions and the go-to lists in the settings file; the
// calendars' own dates are stored in a fixed day-month-year form, cash/cash_state.h).
#include "cash/date_calc.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace dates {

// allDate: days, months and years in this order; language 0 English, any other Russian.
QString periodText(const Period& period, int language);

// The locale's full weekday names, beginning with its first day of the week.
std::array<QString, 7> weekdayNames(const QLocale& locale);

// The texts of the Copy as entries: the locale's short date, the medium form "dd-mmm-yyyy",
// the day with two digits, full month name and four-digit year ("dd MMMM yyyy"), and the
// locale's long date. Each keeps the locale's order, names and separators, with the year in
// four digits where the locale's own form has two, so that every copy reads back as its date.
struct DateCopyTexts {
    QString shortDate;
    QString mediumDate;
    QString mediumLong;
    QString longDate;
};
DateCopyTexts dateCopyTexts(QDate date, const QLocale& locale);
// The short date alone: what the toolbar's and the keys' date copies put on the clipboard.
QString shortDateText(QDate date, const QLocale& locale);
// A remembered go-to date: "dd MMMM yyyy".
QString gotoEntryText(QDate date, const QLocale& locale);

// The date pickers' display form: the locale's short date with a four-digit year, so that no
// year of the calendar range is shown or typed as two digits.
QString pickerFormat(const QLocale& locale);
// A Qt date format with every year field ("y" to "yyy", outside quotes) made "yyyy".
QString fourDigitYears(QStringView format);

// Which dates the reader gives back: only those a calendar may hold, or any it can name
// (the years 100 to 9999, what "reads as a date" means for enabling Paste).
enum class DateBounds { Calendar, Any };

// The date a text names in the locale: its short, long and narrow formats (each with one-
// or two-digit day and month, and two- or four-digit year), the medium form "dd-MMM-yy"
// and "dd MMMM yyyy". Two-digit years 30..99 are 1930..1999 and 00..29 are 2000..2029.
// Blanks around the text are ignored; a text over 256 characters is no date.
std::optional<QDate> dateFromText(QStringView text, const QLocale& locale,
                                  DateBounds bounds = DateBounds::Calendar);

} // namespace dates
