/*
 * Carries out the two report commands: one fills and shows the preview, the other saves a file and
 * opens it in the text editor. Both take their fields from a ReportSource and stop with a warning
 * when the cash page has no cash. Saving runs from openReportFile through one of the writers to
 * closeReportFile, or to cancel() if writing fails. The path and ReportFileNo are shared through
 * ctx.report; the number is 1 while the file is being written and 0 again on every way out.
 */
#include "cash/report_commands.h"

#include "cash/preview_sink.h"
#include "core/report_writer.h"
#include "core/run_context.h"
#include "core/tape_report.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"

#include <QWidget>

namespace cash {

namespace {

void englishCashReportList(PreviewSink& preview, const CashReportFields& fields) {
    preview.addPreviewLines(cashReportLines(fields, true, ReportForm::List));
}
void russianCashReportList(PreviewSink& preview, const CashReportFields& fields) {
    preview.addPreviewLines(cashReportLines(fields, false, ReportForm::List));
}

// Appends the eighteen lines; a language other than English or Russian adds nothing.
void calendarPreview(RunContext& ctx, PreviewSink& preview, const CalendarReportFields& fields) {
    const int language = ctx.settings.UiLanguage;
    if (language != 0 && language != 1) return;
    preview.addPreviewLines(calendarReportLines(fields, language == 0));
}

// The result of this and the next three writers decides whether the file is committed or
// cancelled.
bool englishCashReportFile(ReportWriter& file, const CashReportFields& fields) {
    return file.writeLines(cashReportLines(fields, true, ReportForm::File));
}
bool russianCashReportFile(ReportWriter& file, const CashReportFields& fields) {
    return file.writeLines(cashReportLines(fields, false, ReportForm::File));
}
bool calendarReportEnglish(ReportWriter& file, const CalendarReportFields& fields) {
    return file.writeLines(calendarReportLines(fields, true));
}
bool calendarReportRussian(ReportWriter& file, const CalendarReportFields& fields) {
    return file.writeLines(calendarReportLines(fields, false));
}

// The hourglass stays from here to the end of the command, a failure message included.
bool openReportFile(RunContext& ctx, QWidget& window, ReportWriter& file) {
    window.setCursor(Qt::WaitCursor);
    ctx.report.ReportFileNo = 1;
    if (file.open(ctx.report.ReportPath)) return true;
    ctx.report.ReportFileNo = 0;
    reportWriteError(ctx);
    return false;
}

// The file takes the report's place only now; then it opens in the text editor, whose
// failure to start goes unreported (the file is complete).
void closeReportFile(RunContext& ctx, ReportWriter& file) {
    const bool replaced = file.commit();
    // Reset before the outcome is handled, so the number is already 0 when the error is reported
    // or the editor starts.
    ctx.report.ReportFileNo = 0;
    if (!replaced) {
        reportWriteError(ctx);
        return;
    }
    if (ctx.shell) ctx.shell->editText(ctx.report.ReportPath);
}

} // namespace

// Without dialogs nothing is shown, but the callers still end their command.
void noCashWarning(RunContext& ctx, QWidget& window) {
    if (!ctx.dialogs) return;
    const int language = ctx.settings.UiLanguage;
    ctx.dialogs->message(&window, noCashText(language), noCashTitle(language),
                         platform::MsgIcon::Exclamation);
}

void previewReport(RunContext& ctx, PreviewSink& preview, QWidget& window, const ReportSource& source) {
    const bool calendar = source.calendarPage();
    if (!calendar && noCash(source.cashTotal())) {
        noCashWarning(ctx, window);
        return;
    }
    // Emptied only after the cash check, so a refused report leaves the earlier lines in place. A
    // calendar report in a language other than 0 or 1 adds none, and the preview is then shown
    // empty.
    preview.clearPreview();
    if (!calendar) {
        if (ctx.settings.UiLanguage == 0)
            englishCashReportList(preview, source.cashFields());
        else
            russianCashReportList(preview, source.cashFields());
    } else {
        calendarPreview(ctx, preview, source.calendarFields());
    }
    preview.showPreview();
}

void saveReportFile(RunContext& ctx, QWidget& window, const ReportSource& source) {
    if (!source.calendarPage() && noCash(source.cashTotal())) {
        noCashWarning(ctx, window);
        return;
    }
    ctx.report.ReportPath = askReportFile(ctx);
    // An empty path ends the command before the cursor changes or a file is opened.
    if (ctx.report.ReportPath.isEmpty()) return;

    ReportWriter file;
    // When opening fails, openReportFile has already reported it and reset the number, so only the
    // cursor is left to restore.
    if (openReportFile(ctx, window, file)) {
        const bool english = ctx.settings.UiLanguage == 0;
        bool written = false;
        if (!source.calendarPage())
            written = english ? englishCashReportFile(file, source.cashFields())
                              : russianCashReportFile(file, source.cashFields());
        else
            written = english ? calendarReportEnglish(file, source.calendarFields())
                              : calendarReportRussian(file, source.calendarFields());
        if (written) {
            closeReportFile(ctx, file);
        } else {
            // Cancelled before the message, so an incomplete report is never committed to the
            // chosen path.
            file.cancel();
            ctx.report.ReportFileNo = 0;
            reportWriteError(ctx);
        }
    }
    // Undoes the wait cursor set in openReportFile, whether the file was opened or not.
    window.unsetCursor();
}

} // namespace cash
