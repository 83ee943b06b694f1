// The report commands on the real cash window: count, Ctrl+P shows the cash report in the
// preview, Ctrl+S saves the same lines and opens them in the editor, Print puts them in a PDF.
#include "calculator/window_fixture.h"
#include "cash/cash_report.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "core/report_file.h"
#include "platform/automation/registrar.h"
#include "platform/printer/printer.h"
#include "support/fake_printer.h"
#include "support/pdf_text.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>

namespace {

// The preview's controls, by their ids.
QComboBox* fontSizes(const Preview& p) {
    return p.control<QComboBox>(cash::PreviewId::cmbFontSize);
}
QPushButton* printButton(const Preview& p) {
    return p.control<QPushButton>(cash::PreviewId::cmdPrint);
}

using testing_support::pdfText;

// Opens the real cash window in dollars with the recording printer in place. Tests type counts and
// press keys as a user does, then compare the preview, the saved file or the PDF with hundreds().
struct ReportFixture : WindowFixture {
    testing_support::FakePrinter printer;
    CCash* cash = nullptr;

    ReportFixture() {
        ctx.printer = &printer;
        automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
        ctx.vemt.create();
        // cashForm() makes the window, so the pointer in ctx.forms can be read only after it.
        // Currency 0 gives the dollar rows that hundreds() expects.
        cashForm(ctx).selectCurrency(0);
        cash = ctx.forms.cash;
        cash->show();
        cash->activateWindow();
        // A constructor cannot end a test with QVERIFY, so the outcome is kept and each test
        // checks it first.
        active = QTest::qWaitForWindowActive(cash);
    }
    bool active = false;
    QLineEdit* box(int row) const { return cash->control<QLineEdit>(cash::CashId::txt, row); }
    // Types the digits key by key, so the window's own handling of input runs as it does for a
    // user. Row 1 is the 100 $ row.
    void count(int row, const QString& digits) {
        box(row)->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(box(row), digits);
    }
    // A key goes to the control with the focus, or to the window when none has it.
    void ctrl(Qt::Key key) {
        QWidget* focus = cash->focusWidget();
        QTest::keyClick(focus ? focus : cash, key, Qt::ControlModifier);
    }
    // The cash report of 3 x $100 (the dollar rows are the same in both forms).
    QStringList hundreds() const {
        // Read from the window and not from the clock, so a run across midnight still matches. The
        // text follows the default locale set in initTestCase().
        const QDate date = cash->findChild<QDateEdit*>(QStringLiteral("DTPicker3"))->date();
        return {QStringLiteral("Count cash"),
                QLocale().toString(date, QLocale::LongFormat),
                QString(),
                QStringLiteral("  Value    Number   Total"),
                QStringLiteral("   100 $       3    300.00"),
                QStringLiteral("___________"),
                QStringLiteral("Sum: 300.00")};
    }
};

} // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Fixes the language of the long dates, which would otherwise follow the machine. It runs
    // before the first window is made.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void nothingCountedWarns() {
        ReportFixture f;
        QVERIFY(f.active);
        f.ctrl(Qt::Key_P);
        f.ctrl(Qt::Key_S);
        // One from each key: the first is checked for its text, the second for its title.
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("none cash"));
        QCOMPARE(f.dialogs.messages[1].title, QStringLiteral("Print"));
        // A preview that was made but never shown is as good as none here.
        QVERIFY(!f.ctx.forms.preview || !f.ctx.forms.preview->isVisible());
        QVERIFY(f.dialogs.saveRequests.empty());
    }

    void previewSaveAndPrintTheCount() {
        ReportFixture f;
        QVERIFY(f.active);
        f.count(1, QStringLiteral("3"));
        f.ctrl(Qt::Key_P);
        Preview* preview = f.ctx.forms.preview;
        QVERIFY(preview);
        QTRY_VERIFY(preview->isVisible());
        QCOMPARE(preview->lines(), f.hundreds());
        QCOMPARE(fontSizes(*preview)->currentText(), QStringLiteral("10"));

        // Counts changed afterwards leave the open preview as it was.
        f.count(2, QStringLiteral("1"));
        QCOMPARE(preview->lines(), f.hundreds());
        // Box 2 is emptied and Razchet() called, so that the save below finds the three hundreds
        // alone again.
        f.box(2)->clear();
        f.cash->Razchet();

        const QString path = f.env.root() + QStringLiteral("/count.tlr");
        f.dialogs.savePaths.push_back(path);
        // The preview may have taken the activation, and a shortcut works only in the active
        // window.
        f.cash->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.cash));
        f.ctrl(Qt::Key_S);
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.dialogs.saveRequests.size(), size_t(1));
        QCOMPARE(f.dialogs.saveRequests[0].defaultSuffix, QStringLiteral("tlr"));
        // The saved file holds exactly the lines that the preview showed.
        QCOMPARE(testing_support::TestEnv::readFile(path), reportFileBytes(f.hundreds()));
        QCOMPARE(f.shell.edited, std::vector<QString>{path});

        // Print from the preview: the list's lines, in order, in a PDF file.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = f.env.root() + QStringLiteral("/count.pdf");
        platform::QtPrinter pdfPrinter(pdf);
        // The preview is already open and was checked with the fake. It is not activated anew
        // here, so checkPrinter() is called by hand to set Print for the new printer.
        f.ctx.printer = &pdfPrinter;
        preview->checkPrinter();
        QVERIFY(printButton(*preview)->isEnabled());
        printButton(*preview)->click();
        QStringList expected;
        // The text read back from the PDF has no blank lines, so the empty third line is left out:
        // six of the seven remain.
        for (const QString& line : f.hundreds())
            if (!line.isEmpty()) expected << line.simplified();
        QCOMPARE(pdfText(pdf), expected);
    }

    // The Calendar page's report reads the page as it stands, on the toolbar's Preview and on
    // Ctrl+S, whatever the cash total.
    void calendarPageReport() {
        // Nothing is counted in this test, so the cash total is zero and a cash report would only
        // bring the warning.
        ReportFixture f;
        QVERIFY(f.active);
        f.cash->selectPage(cash::Page::Calendar);
        // From 5 March to 2 April is 26 days to the end of March and 2 more, 28 in all. 2001 began
        // on a Monday, so these two Mondays open weeks 10 and 14.
        f.cash->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->setSelectedDate(QDate(2001, 3, 5));
        f.cash->findChild<QCalendarWidget*>(QStringLiteral("MonthView2"))->setSelectedDate(QDate(2001, 4, 2));
        f.cash->Toolbar_ButtonClick(QStringLiteral("Preview"));
        QVERIFY(f.dialogs.messages.empty());
        Preview* preview = f.ctx.forms.preview;
        QVERIFY(preview && preview->isVisible());
        const QStringList lines = preview->lines();
        QCOMPARE(lines.size(), 18);
        // Only the beginning is compared, because the rest depends on the moment of the run.
        QVERIFY(lines[0].startsWith(QStringLiteral("Calendar (today - ")));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("Begin of period: Monday, 05 March 2001. (10 - week)"));
        QCOMPARE(lines[3], QStringLiteral("End of period: Monday, 02 April 2001. (14 - week)"));
        // findChild() gives null for an unknown name, so the names used here must be those of the
        // window's fields.
        auto text = [&](const QString& name) { return f.cash->findChild<QLineEdit*>(name)->text(); };
        QCOMPARE(lines[6], QStringLiteral("  - weeks: ") + text(QStringLiteral("lblWeekBetween2")));
        QCOMPARE(lines[7], QStringLiteral("  - days: ") + text(QStringLiteral("lblDayBetween2")));
        QCOMPARE(text(QStringLiteral("lblDayBetween2")), QStringLiteral("28"));
        for (int row = 0; row < 7; ++row)
            QCOMPARE(lines[9 + row], QStringLiteral("      - %1 - %2")
                                         .arg(text(QStringLiteral("txt1Number(%1)").arg(row)),
                                              text(QStringLiteral("txt1Name(%1)").arg(row))));
        QCOMPARE(lines[17], QStringLiteral("interval: ") + text(QStringLiteral("allDate")));

        const QString path = f.env.root() + QStringLiteral("/calendar.tlr");
        f.dialogs.savePaths.push_back(path);
        f.cash->Toolbar_ButtonClick(QStringLiteral("Save"));
        QVERIFY(f.dialogs.messages.empty());
        // The last line ends with LF too, so the split leaves an empty nineteenth part. The CR
        // stays at the end of each line, which is why one is added in the comparison below.
        const QList<QByteArray> saved = testing_support::TestEnv::readFile(path).split('\n');
        QCOMPARE(saved.size(), 19); // eighteen lines, each ended by CR LF
        QCOMPARE(QString::fromUtf8(saved[2]), lines[2] + QLatin1Char('\r'));
        QCOMPARE(f.shell.edited, std::vector<QString>{path});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ReportWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_report_window.moc"
