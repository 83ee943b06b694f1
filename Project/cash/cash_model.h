#pragma once
// What the cash window remembers and computes, without widgets: the counts as typed with their
// row amounts and CashTotal, the count date, and for each calendar its date, its YearTable row,
// the day its day box accepted last and its go-to list, with the period between the two dates.
// The window's pages show it and write into it what the user changes; the window's load fills
// it from TL.INI and its close writes it back (cash_state.h). The currency is CashInDollars of
// the settings; the cash key's tool tip is cashKeyLanguageTip (cash_text_rows.h).
#include "cash/cash_counter.h"
#include "cash/cash_state.h"
#include "cash/date_calc.h"
#include "cash/date_goto.h"

#include <QDate>
#include <QLocale>

namespace cash {

// A count box holds this many characters: a stored count that is longer counts by its number.
inline constexpr int kCountLength = 5;

// One calendar of the Calendar page.
struct CalendarState {
    QDate date;                   // its month view's date
    dates::YearRow yearRow;       // its row of YearTable
    int acceptedDay = 0;          // AcceptedStartDay or AcceptedEndDay
    dates::DateGotoList gotoList; // the captions of its go-to entries
};

struct CashModel {
    CashCounter counter; // txt1 to txt12 as typed, the row amounts and CashTotal
    QDate cashDate;      // DTPicker3
    CalendarState start; // MonthView1, mnuDate1goto
    CalendarState end;   // MonthView2, mnuDate2goto
    dates::PeriodCalculator period;

    // The stored counts, the count date when it is stored, and the stored go-to entries that
    // read as dates in `locale`. The calendars take their stored dates later in the load.
    void load(const CashWindowState& stored, const QLocale& locale);
    // What the close writes, but the window's place: the counts as typed, the three dates and
    // the go-to entries that hold dates in `locale`.
    CashWindowState toStore(const QLocale& locale) const;
};

} // namespace cash
