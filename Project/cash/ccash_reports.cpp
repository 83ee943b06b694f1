// The report commands of the cash window: the cash or calendar report of the selected page,
// shown in the preview or saved to a file (cash/report_commands.h), on this window's fields.
#include "cash/ccash.h"

#include "cash/cash_hub.h"
#include "cash/ccash_calendar.h"
#include "cash/report_commands.h"
#include "core/run_context.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>

cash::ReportSource CCash::reportSource() {
    cash::ReportSource source;
    source.calendarPage = [this] { return page() == cash::Page::Calendar; };
    // The exact total in hundredths, so that nothing counted is exactly zero.
    source.cashTotal = [this] { return counter_.totalHundredths(); };
    source.cashFields = [this] {
        cash::CashReportFields f;
        f.dollars = ctx_.settings.CashInDollars;
        f.date = DTPicker3->date();
        for (int row = 1; row <= cash::kRows; ++row)
            f.counts[row - 1] = cash::readCount(countBox(row)->text());
        f.totalHundredths = counter_.totalHundredths();
        return f;
    };
    source.calendarFields = [this] { return calendarReportFields(); };
    return source;
}

cash::CalendarReportFields CCash::calendarReportFields() const {
    cash::CalendarReportFields f;
    f.now = QDateTime::currentDateTime();
    if (!calendar_) return f;
    const CalendarPage& page = *calendar_;
    // The month views' dates, not the pickers'.
    f.start = page.MonthView1->selectedDate();
    f.end = page.MonthView2->selectedDate();
    f.weeks = page.lblWeekBetween2->text();
    f.days = page.lblDayBetween2->text();
    for (int row = 0; row < 7; ++row) {
        f.weekdayCounts[row] = page.txt1Number[row]->text();
        f.weekdayNames[row] = page.txt1Name[row]->text();
    }
    f.interval = page.allDate->text();
    return f;
}

void CCash::previewReport() {
    cash::previewReport(ctx_, hub_.reportPreview(), *this, reportSource());
}

void CCash::saveReportFile() {
    cash::saveReportFile(ctx_, *this, reportSource());
}
