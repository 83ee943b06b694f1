#pragma once
// Format masks: the one mask syntax of the copy masks, the cash total, the reports and
// the date patterns.
//
// Numbers: "0" a digit place that always shows, "#" one that shows only digits the
// number has, "," among the integer places groups the whole integer part in threes, the
// first "." is the decimal point (the locale's separator), "%" multiplies by 100; the
// number is rounded to the fraction places, halves away from zero, on its 15-digit
// decimal text. Sections "positive;negative;zero"; "quoted" text and \x are literal;
// every other character is copied at its place. A negative number gets "-" in front.
//
// Dates: d dd ddd dddd (day, weekday names), ddddd (short date), dddddd (long date),
// w (weekday 1..7), ww (week of the year), m mm mmm mmmm (month, month names), q, y (day
// of the year), yy yyyy, h hh n nn s ss (m after h is minutes), AM/PM am/pm A/P a/p,
// "/" and ":" the locale's date and time separators; letters match in either case.
// A mask without digit places but with date parts formats a number as a date serial
// (days since 30 December 1899), as the named formats "Short Date", "Medium Date",
// "Long Date" and "General Date" do.
//
// The empty mask is always accepted: a number then comes back as plain number text.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

namespace vb {

// How the week of the year counts (ww); the default is the weekday-Sunday, 1-January rule.
struct WeekRule {
    enum FirstWeek { FirstJan1, FirstFourDays, FirstFullWeek };
    Qt::DayOfWeek firstDay = Qt::Sunday;
    FirstWeek firstWeek = FirstJan1;
};

// value formatted by mask; nullopt when the mask cannot be applied to it (a date mask
// on a number outside the years 100 to 9999).
std::optional<QString> formatNumber(double value, QStringView mask, const QLocale& locale = QLocale(),
                                    WeekRule week = {});

// A date and time formatted by a date mask or named format; a mask with digit places
// formats the date's serial number. nullopt when it cannot be applied.
// The user's short date with four-digit years, the date part of the general date
// ("12/19/2026" where Qt's own short form of en_US writes "12/19/26").
QString shortDateText(QDate date, const QLocale& locale = QLocale());

std::optional<QString> formatDate(const QDateTime& when, QStringView mask, const QLocale& locale = QLocale(),
                                  WeekRule week = {});
std::optional<QString> formatDate(QDate date, QStringView mask, const QLocale& locale = QLocale(),
                                  WeekRule week = {});

// The week of the year of date under rule: 1 to 54 with FirstJan1.
int weekOfYear(QDate date, WeekRule rule = {});

// The locale's date and time separators ("/" and ":" in the masks).
QString dateSeparator(const QLocale& locale);
QString timeSeparator(const QLocale& locale);

// Days since 30 December 1899 and back (the fraction is the time of day).
double dateSerial(const QDateTime& when);
std::optional<QDateTime> dateFromSerial(double serial);

} // namespace vb
