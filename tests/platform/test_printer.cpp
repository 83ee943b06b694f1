// The printer seam: lines come out in order, once each, on as many pages as they need.
#include "platform/printer/printer.h"
#include "support/pdf_text.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testing_support::pdfPages;
using testing_support::pdfText;

QStringList reportLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1 of the report").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

bool printAll(platform::Printer& printer, const QStringList& lines, double points) {
    if (!printer.setFontSize(points) || !printer.setFontName(QStringLiteral("Courier New"))) return false;
    for (const QString& line : lines)
        if (!printer.printLine(line)) return false;
    return printer.endDoc();
}

} // namespace

class TestPrinter : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void linesInOrderOnPages_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("18 lines at 10 points") << 18 << 10.0 << false;
        QTest::newRow("80 lines at 20 points") << 80 << 20.0 << true;
    }
    void linesInOrderOnPages() {
        QFETCH(int, count);
        QFETCH(double, points);
        QFETCH(bool, severalPages);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        platform::QtPrinter printer(pdf);
        QVERIFY(printer.available());
        const QStringList lines = reportLines(count);
        QVERIFY(printAll(printer, lines, points));
        QCOMPARE(pdfText(pdf), lines);
        const int pages = pdfPages(pdf);
        QCOMPARE(pages, printer.pageCount());
        QCOMPARE(pages > 1, severalPages);
    }

    // A line wider than the page is cut at its edge; the next line still starts on the left.
    void wideLineStaysOnItsPage() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
        platform::QtPrinter printer(pdf);
        const QStringList lines = {QString(400, QLatin1Char('W')), QStringLiteral("after")};
        QVERIFY(printAll(printer, lines, 12));
        QCOMPARE(pdfPages(pdf), 1);
        QCOMPARE(pdfText(pdf).constLast(), QStringLiteral("after"));
    }

    void badFontSizeRefused() {
        QTemporaryDir dir;
        platform::QtPrinter printer(dir.filePath(QStringLiteral("x.pdf")));
        QVERIFY(!printer.setFontSize(0));
        QVERIFY(!printer.setFontSize(-3));
        QVERIFY(printer.setFontSize(20));
    }

    // Through the system's default printer: a CUPS queue that writes PDF files. The test
    // command sets one up where it can run CUPS and names it; then a print that does not
    // come out fails. Elsewhere, without a queue that writes PDF files, this is skipped.
    void defaultPrinterPrints() {
        const QString queue = testing_support::testPrinter();
        if (queue.isEmpty() && QPrinterInfo::defaultPrinter().isNull())
            QSKIP("no default printer (CUPS is not running here)");
        if (!queue.isEmpty()) QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), queue);
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        platform::QtPrinter printer;
        QVERIFY(printer.available());
        const QStringList lines = reportLines(5);
        QVERIFY(printAll(printer, lines, 10));
        QStringList text;
        const QString written = testing_support::waitForQueuedPdf(started, lines.size(), &text);
        if (written.isEmpty()) {
            const QString why =
                QStringLiteral("the default printer %1 wrote no PDF into %2")
                    .arg(QPrinterInfo::defaultPrinter().printerName(), testing_support::queuedPdfFolder());
            if (!queue.isEmpty()) QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        const int pages = pdfPages(written);
        QFile::remove(written);
        QCOMPARE(text.size(), lines.size());
        QCOMPARE(pages, 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestPrinter test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_printer.moc"
