// The print preview offscreen: its texts, font sizes and layout, printing through the printer
// seam (a recording printer, a PDF file and, where the test run has one, the CUPS default).
#include "app/app_context.h"
#include "app/app_forms.h"
#include "cash/preview.h"
#include "cash/preview_sink.h"
#include "core/shell_services.h"
#include "core/window_hub.h"
#include "platform/printer/printer.h"
#include "platform/ui/twips.h"
#include "support/fake_printer.h"
#include "support/pdf_text.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testing_support::FakePrinter;
using testing_support::pdfPages;
using testing_support::pdfText;

namespace {

// The preview's controls, by their ids.
QListWidget* list(const Preview& p) {
    return p.control<QListWidget>(cash::PreviewId::List);
}
QComboBox* fontSizes(const Preview& p) {
    return p.control<QComboBox>(cash::PreviewId::cmbFontSize);
}
QLabel* fontSizeLabel(const Preview& p) {
    return p.control<QLabel>(cash::PreviewId::Metka1);
}
QPushButton* printButton(const Preview& p) {
    return p.control<QPushButton>(cash::PreviewId::cmdPrint);
}
QPushButton* closeButton(const Preview& p) {
    return p.control<QPushButton>(cash::PreviewId::cmdClose);
}

QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1   of the report").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

// A run context with scripted dialogs and a printer; the preview made as the root makes it.
struct World {
    // The context keeps the addresses of the two members below, so a World is used where it is
    // built and not copied.
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    FakePrinter fake;

    // Without a printer of its own a test gets the recording fake. A printer passed in is not
    // owned and must outlive the World, so the PDF tests declare it first; the fake then records
    // nothing.
    explicit World(platform::Printer* printer = nullptr, int language = 0) {
        ctx.dialogs = &dialogs;
        ctx.printer = printer ? printer : &fake;
        // Set before any window is made, because the preview takes its texts when it is made.
        ctx.settings.UiLanguage = language;
    }
    // Gives the context's preview and makes one when there is none. A closed preview is deleted,
    // so a reference taken before a close must not be used after it.
    Preview& preview() { return previewForm(ctx); }
    // Fills the list and shows the window as the report commands do; waits until it is active.
    Preview& showLines(const QStringList& lines) {
        // The same links that the report commands write to. Clearing comes first, so that the list
        // holds these lines alone and not those of an earlier report as well.
        cash::PreviewSink& sink = ctx.forms.cashLinks;
        sink.clearPreview();
        sink.addPreviewLines(lines);
        sink.showPreview();
        Preview& p = preview();
        // A missed activation only warns, since this helper has to return a window; the caller's
        // own checks then decide. Print's state depends on the activation, so it is waited for
        // here.
        if (!QTest::qWaitForWindowActive(&p)) qWarning("preview did not become active");
        return p;
    }
};

// The outer width, any frame included, in the unit of the window's limits. A twip is 1/1440 inch,
// so at 96 dots per inch a pixel is 15 twips and 4800 twips are 320 pixels.
int twipsWide(const QWidget& w) {
    return platform::pixelsToTwips(w.frameGeometry().width());
}

// The outer height; without a window manager's frame (offscreen, bare X) the caption it
// would add is counted.
int twipsHigh(const QWidget& w) {
    // A frame no higher than the widget means that no caption was added: 200 against 200 becomes
    // 200 plus captionHeight(), while 230 against 200 is taken as it is.
    const int frame = w.frameGeometry().height();
    return platform::pixelsToTwips(frame > w.height() ? frame : w.height() + captionHeight());
}

} // namespace

// Each test builds its own World, so no window, message or printed document passes from one to the
// next. A slot whose name ends in _data supplies the rows for the slot of the same name without
// that ending.
class PreviewTest : public QObject {
    Q_OBJECT
  private slots:
    void freshWindow() {
        World w;
        Preview& p = w.preview();
        QVERIFY(!p.isVisible());
        QCOMPARE(list(p)->count(), 0);
        QStringList offered;
        for (int i = 0; i < fontSizes(p)->count(); ++i)
            offered << fontSizes(p)->itemText(i);
        QCOMPARE(offered, QStringList({"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20"}));
        QCOMPARE(fontSizes(p)->currentText(), QStringLiteral("10"));
        QCOMPARE(list(p)->font().pointSizeF(), 10.0);
        QCOMPARE(list(p)->font().family(), QStringLiteral("Courier New"));
        // font() gives back the family that was asked for, while QFontInfo describes the font
        // really found. Where Courier New is missing, the substitute must still have a fixed
        // pitch, or the report's columns would not line up.
        QVERIFY(QFontInfo(list(p)->font()).fixedPitch());
        QCOMPARE(fontSizeLabel(p)->text(), QStringLiteral("Font Size"));
        // The object name is Cyrillic although the id is written in Latin letters; a lookup by
        // name needs this spelling.
        QCOMPARE(fontSizeLabel(p)->objectName(), QStringLiteral("Метка1"));
        QCOMPARE(fontSizeLabel(p)->height(), fontSizes(p)->height());
        QVERIFY(printButton(p)->isDefault());
        // No printer check has run yet: that happens when the window is shown. Until then the
        // default button stays off.
        QVERIFY(!printButton(p)->isEnabled());
        // Designed 4680 twips wide, the first layout widens it to the minimum.
        QCOMPARE(twipsWide(p), 4800);
    }

    void texts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("close");
        QTest::newRow("English") << 0 << "Print"
                                 << "&Print"
                                 << "&Close";
        QTest::newRow("Russian") << 1 << "Печать"
                                 << "&Печать"
                                 << "&Закрыть";
        QTest::newRow("language 2 loads Russian") << 2 << "Печать"
                                                  << "&Печать"
                                                  << "&Закрыть";
    }
    void texts() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, print);
        QFETCH(QString, close);
        World w(nullptr, language);
        Preview& p = w.preview();
        QCOMPARE(p.windowTitle(), caption);
        QCOMPARE(printButton(p)->text(), print);
        QCOMPARE(closeButton(p)->text(), close);
        // This label is the same English text in every row, whatever the language.
        QCOMPARE(fontSizeLabel(p)->text(), QStringLiteral("Font Size"));
    }

    // The preview closed, a language step makes it again, hidden, with the new texts.
    void languageStepRecreatesTheClosedPreview() {
        World w;
        // A QPointer turns null when its object is deleted, so it tells a deleted window from one
        // that is merely hidden.
        QPointer<Preview> first = &w.preview();
        closeButton(*first)->click();
        // The deletion may come after click() has returned, so the wait keeps the event loop
        // running.
        QTRY_VERIFY(first.isNull());
        QVERIFY(!w.ctx.forms.preview);
        // The setting is changed first: setLanguage() takes no argument and can learn the new
        // language only from the context.
        w.ctx.settings.UiLanguage = 1;
        w.ctx.windows->setLanguage();
        // Read straight from the context, because w.preview() would make a missing window itself
        // and the test would pass without the language step having done so.
        QVERIFY(w.ctx.forms.preview);
        QVERIFY(!w.preview().isVisible());
        QCOMPARE(w.preview().windowTitle(), QStringLiteral("Печать"));
    }

    void fontSizeChoice() {
        World w;
        Preview& p = w.showLines(numberedLines(3));
        // Measured before the size changes, as the base for the comparison at 20 points.
        const int rowAt10 = list(p)->visualItemRect(list(p)->item(0)).height();
        fontSizes(p)->setCurrentIndex(fontSizes(p)->findText(QStringLiteral("20")));
        QCOMPARE(list(p)->font().pointSizeF(), 20.0);
        QVERIFY(list(p)->visualItemRect(list(p)->item(0)).height() > rowAt10);
        printButton(p)->click();
        // The print must use the size chosen in the box, not the 10 that the window started with.
        QCOMPARE(w.fake.fontSize, 20.0);
        QCOMPARE(w.fake.fontName, list(p)->font().family());
    }

    void showingChecksThePrinter() {
        World w;
        Preview& p = w.showLines(numberedLines(2));
        QVERIFY(p.isVisible());
        QVERIFY(printButton(p)->isEnabled());
        // Nothing has been clicked: the font size goes to the printer with the check made on
        // showing.
        QCOMPARE(w.fake.fontSize, 10.0);
        QCOMPARE(p.lines(), numberedLines(2));
    }

    void printSendsEveryLineOnce() {
        World w;
        const QStringList report = numberedLines(18);
        Preview& p = w.showLines(report);
        // The key goes to the window and not to a button, so it reaches Print through its being
        // the default button.
        QTest::keyClick(&p, Qt::Key_Return);
        QCOMPARE(w.fake.documents, 1);
        QCOMPARE(w.fake.lastDocument, report);
        QVERIFY(printButton(p)->isEnabled());
        QVERIFY(closeButton(p)->isEnabled());
        QVERIFY(w.dialogs.messages.empty());
        // Printing does not use up the list; the same report can be printed again.
        QCOMPARE(p.lines(), report);
    }

    void noPrinterDisablesPrint() {
        World w;
        // Set before the window is shown, because showing it runs the check.
        w.fake.present = false;
        Preview& p = w.showLines(numberedLines(4));
        QVERIFY(!printButton(p)->isEnabled());
        // Return on the window and the keypad's Enter on the list are both tried: with Print off
        // neither may print, and neither may close the window.
        QTest::keyClick(&p, Qt::Key_Return);
        QTest::keyClick(list(p), Qt::Key_Enter);
        QCOMPARE(w.fake.documents, 0);
        // A printer found missing by the check only turns Print off. The message belongs to a
        // print that was started and failed.
        QVERIFY(w.dialogs.messages.empty());
        QVERIFY(p.isVisible());
    }

    void failedPrint_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0
                                 << "Default Printer Not Found or You Do Not Have Access To This Printer! "
                                    "Please, Add Printer"
                                 << "Printer";
        QTest::newRow("Russian") << 1 << "Принтер не найден или у Вас нет к нему доступа! Установите принтеp."
                                 << "Принтер";
        QTest::newRow("language 2") << 2
                                    << "Принтер не найден или у Вас нет к нему доступа! Установите принтеp."
                                    << "Принтер";
    }
    // A print breaks off part way. One message appears, Print goes off and stays off while the
    // user remains in this window, and a visit to another window of the program brings it back.
    void failedPrint() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, title);
        World w(nullptr, language);
        Preview& p = w.showLines(numberedLines(5));
        // The failure comes inside the five-line document, after printing has begun, so the job
        // has to be aborted and not just refused.
        w.fake.failAtLine = 2;
        // The message is a box of the window's own: the window is active again when it closes.
        w.dialogs.onMessage = [&p] {
            QDialog box(&p);
            box.show();
            box.activateWindow();
            // These waits run the event loop inside the print itself, so the preview is activated
            // again while it is still handling the failure. That must not turn Print back on. A
            // wait that fails here leaves only the lambda, not the test.
            QTRY_COMPARE(QApplication::activeWindow(), &box);
            box.close();
            p.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &p);
        };
        printButton(p)->click();
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        QCOMPARE(w.dialogs.messages[0].text, text);
        QCOMPARE(w.dialogs.messages[0].title, title);
        QCOMPARE(w.dialogs.messages[0].icon, platform::MsgIcon::Critical);
        QVERIFY(!printButton(p)->isEnabled());
        QVERIFY(closeButton(p)->isEnabled());
        QCOMPARE(p.lines(), numberedLines(5));
        QCOMPARE(w.fake.aborted, 1);
        QTest::keyClick(&p, Qt::Key_Return); // Print stays off while the window stays active
        QCOMPARE(w.dialogs.messages.size(), size_t(1));

        // Another window of the program, then back: the printer check runs again.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // failAtLine is still 2: the check asks whether there is a printer and does not foresee
        // that a print will fail.
        QVERIFY(printButton(p)->isEnabled());
        // The next print is a document of its own, without the lines of the failed one.
        w.fake.failAtLine = -1;
        printButton(p)->click();
        QCOMPARE(w.fake.lastDocument, numberedLines(5));
    }

    // Enter on the focused Close closes the window and prints nothing.
    void enterOnCloseCloses() {
        World w;
        QPointer<Preview> p = &w.showLines(numberedLines(3));
        QVERIFY(printButton(*p)->isEnabled());
        closeButton(*p)->setFocus(Qt::TabFocusReason);
        // Makes sure that the key below lands on Close; without the focus there, Return would go
        // to the default button, Print.
        QCOMPARE(p->focusWidget(), closeButton(*p));
        QTest::keyClick(closeButton(*p), Qt::Key_Return);
        QTRY_VERIFY(p.isNull());
        QCOMPARE(w.fake.documents, 0);
    }

    void escapeCloses() {
        World w;
        QPointer<Preview> p = &w.showLines(numberedLines(1));
        QTest::keyClick(p.data(), Qt::Key_Escape);
        QTRY_VERIFY(p.isNull());
        QVERIFY(!w.ctx.forms.preview);
        // The next report gets a new window with an empty list and the size "10".
        fontSizes(w.preview())->setCurrentIndex(0);
        // The size is now 6, so the 10 found at the end can come only from a new window.
        w.preview().close();
        // Waited for, because preview() would hand out the old window as long as the context still
        // holds it.
        QTRY_VERIFY(!w.ctx.forms.preview);
        QCOMPARE(list(w.preview())->count(), 0);
        QCOMPARE(fontSizes(w.preview())->currentText(), QStringLiteral("10"));
    }

    void neverSmallerThanItsMinimum() {
        World w;
        Preview& p = w.showLines(numberedLines(3));
        // Far below the minimum in both directions. The window may correct its size only when
        // events are handled, hence the wait.
        p.resize(100, 60);
        QTRY_VERIFY(twipsWide(p) >= 4800);
        QVERIFY(twipsHigh(p) >= 2925);
        p.resize(600, 500);
        QTRY_COMPARE(p.width(), 600);
        // The list fills the width but 105 twips; the buttons sit under it, Close at the right.
        QCOMPARE(list(p)->geometry().topLeft(), QPoint(0, 0));
        // Worked out in twips from the outer width. At 15 twips a pixel, a frameless 600 pixels
        // are 9000 twips, less 105 is 8895, which is 593 pixels.
        QCOMPARE(list(p)->width(),
                 platform::twipsToPixels(platform::pixelsToTwips(p.frameGeometry().width()) - 105));
        QVERIFY(printButton(p)->y() > list(p)->geometry().bottom());
        QCOMPARE(closeButton(p)->y(), printButton(p)->y());
        QVERIFY(closeButton(p)->geometry().right() < p.width());
        QVERIFY(printButton(p)->geometry().right() < fontSizes(p)->x());
        QVERIFY(closeButton(p)->geometry().bottom() < p.height());

        const QRect before = list(p)->geometry();
        p.showMinimized();
        // Delivers the events of minimizing first; the layout must not be redone for the size of a
        // minimized window.
        QCoreApplication::processEvents();
        QCOMPARE(list(p)->geometry(), before);
    }

    // Printing into a PDF file: every line once, in order; a long report takes several pages.
    void printsToPdf_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("18 lines at 10") << 18 << "10" << false;
        // Eighty lines of 20 points need at least 1600 points of height, while an A4 page has 842,
        // so one page cannot hold them.
        QTest::newRow("80 lines at 20") << 80 << "20" << true;
    }
    void printsToPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(int, count);
        QFETCH(QString, size);
        QFETCH(bool, severalPages);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // Given a file name, the printer writes a PDF there. It is declared before the World,
        // which keeps its address.
        platform::QtPrinter printer(pdf);
        World w(&printer);
        const QStringList report = numberedLines(count);
        Preview& p = w.showLines(report);
        fontSizes(p)->setCurrentIndex(fontSizes(p)->findText(size));
        QVERIFY(printButton(p)->isEnabled());
        printButton(p)->click();
        QVERIFY(w.dialogs.messages.empty());
        QStringList expected;
        for (const QString& line : report)
            expected << line.simplified();
        QStringList got;
        for (const QString& line : pdfText(pdf))
            got << line.simplified();
        QCOMPARE(got, expected);
        QCOMPARE(pdfPages(pdf) > 1, severalPages);
    }

    // Through the system's default printer: the CUPS PDF queue that the test command sets up
    // and names (a print that does not come out fails there; elsewhere this may skip).
    void printsThroughTheDefaultPrinter() {
        // An empty name means that the run set up no queue. Then the machine's own default printer
        // is used, or the test is skipped if there is none; with a name, the default printer must
        // be that very queue.
        const QString queue = testing_support::testPrinter();
        if (queue.isEmpty() && QPrinterInfo::defaultPrinter().isNull())
            QSKIP("no default printer (CUPS is not running here)");
        if (!queue.isEmpty()) QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), queue);
        // Taken before printing, so that PDFs of earlier runs are not mistaken for this one. The
        // second taken off allows for file times coarser than the clock.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        platform::QtPrinter printer;
        World w(&printer);
        const QStringList report = numberedLines(7);
        Preview& p = w.showLines(report);
        QVERIFY(printButton(p)->isEnabled());
        printButton(p)->click();
        QVERIFY(w.dialogs.messages.empty());
        QStringList text;
        const QString written = testing_support::waitForQueuedPdf(started, report.size(), &text);
        if (written.isEmpty()) {
            const QString why =
                QStringLiteral("the default printer %1 wrote no PDF into %2")
                    .arg(QPrinterInfo::defaultPrinter().printerName(), testing_support::queuedPdfFolder());
            // QFAIL leaves the test, so the skip below is reached only without a named queue,
            // where the default printer need not be one that writes PDF files.
            if (!queue.isEmpty()) QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        const int pages = pdfPages(written);
        // Removed after its pages are counted but before the comparisons, since a failing QCOMPARE
        // returns at once and would leave the file in the queue's folder.
        QFile::remove(written);
        QCOMPARE(text.size(), report.size());
        QCOMPARE(pages, 1);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PreviewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_preview.moc"
