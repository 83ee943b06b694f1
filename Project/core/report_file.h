#pragma once
// ReportFile: the report being written (tape report, cash and calendar reports), shared by
// the calculator's and the cash window's report commands. A report file is plain text in
// the locale's encoding (UTF-8), every line ended by CR LF, the last one included.
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

struct ReportFile {
    QString ReportPath;
    // Set while a report file is open (1), else 0; kept for the cash window's reports.
    int ReportFileNo = 0;
};

// The report's bytes: every line followed by CR LF.
QByteArray reportFileBytes(const QStringList& lines);

// Writes `lines` to `path`, whole or not at all (core/report_writer.h). False when opening,
// writing or replacing failed; an existing file is then left as it was.
bool writeReportFile(const QString& path, const QStringList& lines);

// The locale's general date: short date, a blank, the time with seconds; at exactly
// midnight the date alone.
QString generalDate(const QDateTime& when, const QLocale& locale = QLocale());
