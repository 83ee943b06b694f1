#pragma once
// The cash report: the title, the count's date, the heads, a line for every counted row
// (label, fill, count, gap, amount), the underline and the total. English in dollars or
// pounds, Russian in roubles; the file form and the list form differ only in the pound rows.
// Amounts are computed here, count times denomination, in whole hundredths.
#include "cash/cash_counter.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace cash {

enum class ReportForm { File, List };

struct CashReportFields {
    bool dollars = true;              // CashInDollars, for the English report
    QDate date;                       // DTPicker3
    std::array<int, kRows> counts{};  // txt1 to txt12, as readCount reads them
    std::int64_t totalHundredths = 0; // CashTotal
};

// Roubles unless English; dollars or pounds then.
Table reportTable(bool english, bool dollars);
// The report's own label of row 1 to 12 ("" outside).
QString reportRowLabel(Table table, ReportForm form, int row);
// English in dollars or pounds by `fields.dollars`, else Russian in roubles.
QStringList cashReportLines(const CashReportFields& fields, bool english, ReportForm form,
                            const QLocale& locale = QLocale());

// Nothing counted: the total is exactly zero.
inline bool noCash(std::int64_t totalHundredths) {
    return totalHundredths == 0;
}
// The warning box's text and title (0 English, anything else Russian).
QString noCashText(int language);
QString noCashTitle(int language);

} // namespace cash
