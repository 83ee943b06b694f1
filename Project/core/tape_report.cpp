/*
 * Turns the calculator's tape into a text file and shows it in the editor. reportList checks the
 * tape, stores the answer of askReportFile in ctx.report.ReportPath and calls writeReport, which
 * takes the path from there. askReportFile does not set that field itself, so any caller must do
 * so before writeReport or reportWriteError.
 */
#include "core/tape_report.h"

#include "core/app_settings.h"
#include "core/report_file.h"
#include "core/run_context.h"
#include "core/window_hub.h"
#include "platform/registry/settings_store.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QWidget>

namespace {

bool english(const RunContext& ctx) {
    return ctx.settings.UiLanguage == 0;
}

QWidget* owner(RunContext& ctx) {
    return ctx.windows ? ctx.windows->calcWindow() : nullptr;
}

} // namespace

void reportList(RunContext& ctx, QWidget* calc, const QStringList& tapeLines) {
    if (!calc) return;
    calc->activateWindow();
    calc->setFocus();

    // A fresh tape holds its "Beginning" line; two lines are no calculation yet.
    if (tapeLines.size() <= 2) {
        if (ctx.dialogs) {
            if (english(ctx))
                ctx.dialogs->message(calc, QStringLiteral("List does not contain actions!"),
                                     QStringLiteral("Mistake"), platform::MsgIcon::Information);
            else
                ctx.dialogs->message(calc, QStringLiteral("Список не содержит действий!"),
                                     QStringLiteral("Ошибка при сохранении"), platform::MsgIcon::Information);
        }
        return;
    }
    // A cancelled dialog also lands here, so it replaces an earlier path with "".
    ctx.report.ReportPath = askReportFile(ctx);
    if (!ctx.report.ReportPath.isEmpty()) writeReport(ctx, tapeLines);
}

QString askReportFile(RunContext& ctx) {
    if (!ctx.dialogs) return {};
    platform::SettingsStore store(kSettingsApplication);
    // The fallback "report" is a relative name. It becomes the starting path below only if
    // something of that name exists in the current directory.
    const QString remembered =
        QString::fromStdString(store.read(kOptionsSection, OptionKey::SaveReport, "report"));

    // One request per call does what a clsOpenSave object did: title, filters, start, suffix.
    platform::SaveFileRequest request;
    request.title = english(ctx) ? QStringLiteral("Save File as") : QStringLiteral("Сохранить файл как");
    request.filters = {QStringLiteral("TL Report Files (*.tlr)"), QStringLiteral("Text files (*.txt)"),
                       QStringLiteral("All files (*)")};
    // A remembered file or folder that is gone leaves the start to the dialog.
    if (QFileInfo::exists(remembered)) request.initialPath = remembered;
    request.defaultSuffix = QStringLiteral("tlr");
    request.confirmOverwrite = true;

    const QString chosen = ctx.dialogs->saveFile(owner(ctx), request);
    // Cancelling keeps the old remembered path. The new one is stored before anything is written,
    // so it is remembered even if the report then fails.
    if (!chosen.isEmpty()) store.write(kOptionsSection, OptionKey::SaveReport, chosen.toStdString());
    return chosen;
}

void writeReport(RunContext& ctx, const QStringList& tapeLines) {
    QStringList lines;
    // The date becomes the first line, so a tape of 3 lines makes a report of 4.
    lines << generalDate(QDateTime::currentDateTime()) << tapeLines;

    // ReportFileNo is 1 only while the file is being written. It is back to 0 before the result is
    // looked at, so both the error box and the editor find it cleared.
    ctx.report.ReportFileNo = 1;
    const bool written = writeReportFile(ctx.report.ReportPath, lines);
    ctx.report.ReportFileNo = 0;
    if (!written) {
        reportWriteError(ctx);
        return;
    }
    if (ctx.shell) ctx.shell->editText(ctx.report.ReportPath);
}

// The box names whatever path ctx.report holds at the time of the call, and its text is the same
// in both languages.
void reportWriteError(RunContext& ctx) {
    if (!ctx.dialogs) return;
    ctx.dialogs->message(owner(ctx),
                         QStringLiteral("Path/File Access Error. Can't write file ") + ctx.report.ReportPath,
                         QStringLiteral("Error"), platform::MsgIcon::Critical);
}
