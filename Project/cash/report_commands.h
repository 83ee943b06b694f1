#pragma once
// The cash window's report commands, Preview and Save, on the page it shows: the cash report
// on the Count cash page (refused while nothing is counted), the calendar report on the
// Calendar page. The lines come from cash_report.h and calendar_report.h; Preview puts them
// into the preview's list (cash/preview_sink.h), Save into a file chosen with askReportFile,
// written whole or not at all, then opened in the user's text editor.
#include "cash/calendar_report.h"
#include "cash/cash_report.h"

#include <cstdint>
#include <functional>

class QWidget;
struct RunContext;

namespace cash {

class PreviewSink;

// What the commands read from the cash window, each at the moment it is needed.
struct ReportSource {
    std::function<bool()> calendarPage;           // the Calendar tab is selected
    std::function<std::int64_t()> cashTotal;      // CashTotal in hundredths
    std::function<CashReportFields()> cashFields; // the Count cash page
    std::function<CalendarReportFields()> calendarFields;
};

// `window` is the cash window: the owner of the boxes and of the hourglass.
void previewReport(RunContext& ctx, PreviewSink& preview, QWidget& window, const ReportSource& source);
void saveReportFile(RunContext& ctx, QWidget& window, const ReportSource& source);
void noCashWarning(RunContext& ctx, QWidget& window);

} // namespace cash
