#pragma once
// What the cash window remembers in TL.INI, without widgets: sections Cash (place, the
// twelve counts, the count date), Calendar (the two dates) and DateGoto1/DateGoto2 (the
// go-to entries). Dates are stored "dd/mm/yyyy" with the locale's date separator and read
// back in that order, whatever the locale's own date order.
#include "core/ini_file.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace cash {

inline constexpr int kGotoEntries = 10;

// The dates the calendars and date pickers accept, both ends included.
inline QDate calendarFirst() {
    return QDate(1753, 1, 1);
}
inline QDate calendarLast() {
    return QDate(2999, 12, 31);
}
bool inCalendarRange(QDate date);

// "dd/mm/yyyy" with the locale's date separator.
QString iniDateText(QDate date, const QLocale& locale = QLocale());
// Day, month and year in that order, apart by the locale's separator, "/", "." or "-" (one
// of them, twice), whichever locale wrote it; nullopt for a text that is no such date or lies
// outside the calendar range.
std::optional<QDate> readIniDate(QStringView text, const QLocale& locale = QLocale());
// The locale's date separator ("/", ".", "-", ...).
QString dateSeparator(const QLocale& locale = QLocale());

struct CashWindowState {
    // Window edges in twips; nullopt: the stored value is no number, the window stays put.
    std::optional<double> top, left;
    // The count boxes' texts as stored.
    std::array<QString, 12> counts;
    // nullopt: the stored value is no date in range, the control keeps its date.
    std::optional<QDate> cashDate, startDate, endDate;
    // The go-to captions; nullopt: not stored (on reading) or not to be written.
    std::array<std::optional<QString>, kGotoEntries> goto1, goto2;
};

// Reads the four sections. A missing Top or Left gives the default passed, a missing date
// `today`; the read top and left are absolute values, their point "." or "," under any locale.
CashWindowState readCashState(const QString& iniPath, double defaultTop, double defaultLeft, QDate today,
                              const QLocale& locale = QLocale());
// The values in the close's order: the go-to entries that are set, then Cash Top, Left, 01 to
// 12, Calendar StartDate, EndDate and Cash Date (each only when set; Top and Left as absolute
// values, in a form that reads back as the same number).
QList<IniValue> cashStateValues(const CashWindowState& state, const QLocale& locale = QLocale());
// Those values in one write, so that the file holds all of them or none.
void writeCashState(const QString& iniPath, const CashWindowState& state, const QLocale& locale = QLocale());

// The place of a window edge after the load's check: an edge below 0, or one that leaves more
// than half of the window off the screen, centres the window along that axis.
double checkedEdge(double edge, double screen, double window);
// The edge used when none is stored: (screen - window / 2) / 2.
double defaultEdge(double screen, double window);

} // namespace cash
