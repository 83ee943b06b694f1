#pragma once
// Reading back what was printed: the text lines and page count of a PDF (poppler-utils),
// and the file the CUPS PDF queue of the test run writes for a job.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace testing_support {

// The non-empty lines of the PDF's text, blanks inside a line run together.
QStringList pdfText(const QString& pdf);
int pdfPages(const QString& pdf);

// Waits for the PDF that the default printer's queue (cups-pdf, into ~/PDF of the user's
// passwd entry) writes after `since`, then for its text to hold `lineCount` lines; the
// file's path, or "" when none came. The queue's converter keeps the glyphs but not always
// their Unicode names, so callers check lines and pages, not letters.
QString waitForQueuedPdf(const QDateTime& since, qsizetype lineCount, QStringList* text);
// Where the queue writes, for a skip message.
QString queuedPdfFolder();

} // namespace testing_support
