#pragma once
// The tape report: reportList (the calculator's report command) asks for a file with
// askReportFile, writes the date line and the tape lines, and opens the file in the
// user's text editor. askReportFile and reportWriteError serve the cash reports too.
#include <QString>
#include <QStringList>

class QWidget;
struct RunContext;

// The report command for the calculator window `calc` and its tape's lines: refuses a
// tape of 2 lines or fewer with a message.
void reportList(RunContext& ctx, QWidget* calc, const QStringList& tapeLines);
// The Save As dialog; the chosen full path (remembered as "SaveReport"), or "" on cancel.
QString askReportFile(RunContext& ctx);
// Writes the date line and `tapeLines` to ctx.report.ReportPath and opens it in the text editor.
void writeReport(RunContext& ctx, const QStringList& tapeLines);
// "Path/File Access Error. Can't write file " followed by ctx.report.ReportPath.
void reportWriteError(RunContext& ctx);
