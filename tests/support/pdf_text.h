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

// The print queue that the test command set up as the default printer of the run
// (TALLIMO_TEST_PRINTER), or "" outside it. Where it is set, a print through the default
// printer that does not come out fails the test instead of skipping it.
QString testPrinter();

// Waits for the PDF with `lineCount` lines of text that the default printer's queue
// (cups-pdf) writes after `since`; the file's path, or "" when none came. Other jobs may
// land in the same folder meanwhile. The queue's converter keeps the glyphs but not always
// their Unicode names, so callers check lines and pages, not letters.
QString waitForQueuedPdf(const QDateTime& since, qsizetype lineCount, QStringList* text);
// Where the queue writes: the test command's folder (TALLIMO_TEST_PRINTED), else the
// cups-pdf default, ~/PDF of the user's passwd entry.
QString queuedPdfFolder();

} // namespace testing_support
