#pragma once
// The tape report: reportList (the calculator's report command) asks for a file with
// askReportFile, writes the date line and the tape lines, and opens the file in the
// user's text editor. askReportFile and reportWriteError serve the cash reports too.
#include <QString>

struct AppContext;

// The report command: refuses a tape of 2 lines or fewer with a message.
void reportList(AppContext& ctx);
// The Save As dialog; the chosen full path (remembered as "SaveReport"), or "" on cancel.
QString askReportFile(AppContext& ctx);
// Writes the tape report to ctx.report.ReportPath and opens it in the text editor.
void writeReport(AppContext& ctx);
// "Path/File Access Error. Can't write file " followed by ctx.report.ReportPath.
void reportWriteError(AppContext& ctx);
