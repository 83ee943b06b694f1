// The report commands on a stand-in cash window: the no-cash warning, Preview into the
// preview's list, Save through the dialog seam into real files.
#include "app/app_context.h"
#include "app/app_forms.h"
#include "cash/preview.h"
#include "cash/report_commands.h"
#include "core/report_file.h"
#include "support/fake_printer.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using testing_support::TestEnv;

namespace {

const QString kEnglishNone = QStringLiteral("none cash");

// Stands in for the cash window: the commands get a plain widget and a source whose functions read
// the fields below at the moment of the call. A test steers them by changing calendar, cashFields
// or calendarFields between two commands.
struct World {
    TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    testing_support::RecordingShell shell;
    testing_support::FakePrinter printer;
    QWidget window; // the cash window's place: the owner of the boxes and the pointer

    bool calendar = false;
    cash::CashReportFields cashFields;
    cash::CalendarReportFields calendarFields;
    // Its functions capture this World's address, so a World must not be copied or moved.
    cash::ReportSource source;

    explicit World(int language = 0) {
        ctx.dialogs = &dialogs;
        ctx.shell = &shell;
        ctx.printer = &printer;
        ctx.programDir = env.programDir();
        ctx.settings.UiLanguage = language;
        cashFields.date = QDate(2026, 12, 19);
        // Three of the 100 $ row make 300.00, held as 30000 hundredths. The total is not worked
        // out from the counts here, so a test sets each of them by hand.
        cashFields.counts[0] = 3;
        cashFields.totalHundredths = 30000;
        calendarFields.now = QDateTime(QDate(2026, 12, 19), QTime(9, 0, 1));
        // From 5 to 12 March is 7 days or 1 week. The two texts below are given ready-made and
        // have to agree with these dates.
        calendarFields.start = QDate(2001, 3, 5);
        calendarFields.end = QDate(2001, 3, 12);
        calendarFields.weeks = QStringLiteral("1");
        calendarFields.days = QStringLiteral("7");
        source.calendarPage = [this] { return calendar; };
        source.cashTotal = [this] { return cashFields.totalHundredths; };
        source.cashFields = [this] { return cashFields; };
        source.calendarFields = [this] { return calendarFields; };
    }
    void preview() { cash::previewReport(ctx, ctx.forms.cashLinks, window, source); }
    void save() { cash::saveReportFile(ctx, window, source); }
    // Reads the pointer without making a window, so null means that no command has opened a
    // preview.
    Preview* shownPreview() { return ctx.forms.preview; }
    // Gives an empty list both without a preview and for a preview without lines; a test that must
    // tell them apart looks at shownPreview() too.
    QStringList listed() { return ctx.forms.preview ? ctx.forms.preview->lines() : QStringList{}; }
    // Only puts the name together; neither the file nor its folder is created.
    QString path(const QString& name) { return env.root() + QLatin1Char('/') + name; }
};

// The expected bytes come from the program's own converter, so comparing with them checks which
// lines were saved. The literal pound row in the save test checks the format itself.
QByteArray fileOf(const QStringList& lines) {
    return reportFileBytes(lines);
}

} // namespace

class ReportCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void noCashWarning_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << kEnglishNone << "Print";
        QTest::newRow("Russian") << 1 << "нет банкнот и мелочи"
                                 << "Печать";
        QTest::newRow("language 2") << 2 << "нет банкнот и мелочи"
                                    << "Печать";
    }
    void noCashWarning() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, title);
        World w(language);
        // The counts still hold a 3: the total alone decides whether there is cash to report.
        w.cashFields.totalHundredths = 0;
        w.preview();
        w.save();
        // One warning from each command. Save uses the same text and the same title as Preview.
        QCOMPARE(w.dialogs.messages.size(), size_t(2));
        for (const auto& m : w.dialogs.messages) {
            QCOMPARE(m.text, text);
            QCOMPARE(m.title, title);
            QCOMPARE(m.icon, platform::MsgIcon::Exclamation);
        }
        // The warning comes before any other step: no preview, no save dialog, no editor, and no
        // wait pointer left on the window.
        QVERIFY(!w.shownPreview());
        QVERIFY(w.dialogs.saveRequests.empty());
        QVERIFY(w.shell.edited.empty());
        QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
    }

    // A warning leaves an open preview as it was.
    void noCashKeepsTheOpenPreview() {
        World w;
        w.preview();
        const QStringList shown = w.listed();
        // Title, date, empty line, column heading, one counted row, rule and sum.
        QCOMPARE(shown.size(), 7);
        w.cashFields.totalHundredths = 0;
        w.preview();
        QCOMPARE(w.listed(), shown);
    }

    void previewShowsTheLatestReportOnly() {
        World w;
        w.preview();
        QVERIFY(w.shownPreview() && w.shownPreview()->isVisible());
        // The second argument asks for English. The preview uses the List form, saving the File
        // form, and the two differ in their pound rows.
        QCOMPARE(w.listed(), cash::cashReportLines(w.cashFields, true, cash::ReportForm::List));
        // Counts changed afterwards do not reach the open preview.
        w.cashFields.counts[1] = 4;
        w.cashFields.totalHundredths = 30200;
        QCOMPARE(w.listed().size(), 7);
        w.preview();
        // The newly counted row makes 7 into 8. Had the second report been added to the first,
        // there would be 15.
        QCOMPARE(w.listed().size(), 8);
        // The Calendar page works whatever the cash total.
        w.calendar = true;
        w.cashFields.totalHundredths = 0;
        w.preview();
        const QStringList calendar = w.listed();
        QCOMPARE(calendar, cash::calendarReportLines(w.calendarFields, true));
        QCOMPARE(calendar.size(), 18);
        QCOMPARE(calendar[1], QString());
        w.preview();
        // Still 18 lines and not 36: each preview command replaces the list.
        QCOMPARE(w.listed(), calendar);
        QVERIFY(w.dialogs.messages.empty());
    }

    void languageChoosesTheReport_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("dollars");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<int>("calendarLines");
        QTest::newRow("English dollars") << 0 << true << "   100 $  " << 18;
        QTest::newRow("English pounds") << 0 << false << " 50 pounds " << 18;
        QTest::newRow("Russian") << 1 << true << "1 000 р.  " << 18;
        // In language 2 the calendar preview stays empty, although saving the same page writes the
        // Russian report.
        QTest::newRow("language 2: roubles, no calendar lines") << 2 << true << "1 000 р.  " << 0;
    }
    void languageChoosesTheReport() {
        QFETCH(int, language);
        QFETCH(bool, dollars);
        QFETCH(QString, firstRow);
        QFETCH(int, calendarLines);
        World w(language);
        // Only English tells dollars from pounds; the Russian rows show roubles with this flag
        // set.
        w.cashFields.dollars = dollars;
        w.preview();
        // Index 4 is the first counted row, after title, date, empty line and heading. value()
        // gives an empty string for a shorter list, so a missing row fails the check and does not
        // crash the test.
        QVERIFY2(w.listed().value(4).startsWith(firstRow), qPrintable(w.listed().value(4)));
        w.calendar = true;
        w.preview();
        QCOMPARE(w.listed().size(), calendarLines);
        // A report without lines still shows the window.
        QVERIFY(w.shownPreview()->isVisible());
    }

    void saveWritesTheFileAndOpensTheEditor_data() {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<int>("language");
        QTest::newRow("cash, English") << false << 0;
        QTest::newRow("cash, language 2 is Russian") << false << 2;
        QTest::newRow("calendar, English") << true << 0;
        QTest::newRow("calendar, Russian") << true << 1;
        QTest::newRow("calendar, language 2 is Russian") << true << 2;
    }
    void saveWritesTheFileAndOpensTheEditor() {
        QFETCH(bool, calendar);
        QFETCH(int, language);
        World w(language);
        w.calendar = calendar;
        // Pounds are chosen because their rows differ between the two forms, so a save that used
        // the List form would be noticed.
        w.cashFields.dollars = false;
        // The file already exists with 2000 bytes of other content. Any of it left before or after
        // the report would break the comparison.
        const QString path = w.env.writeFile(QStringLiteral("out/report.tlr"), QByteArray(2000, 'x'));
        w.dialogs.savePaths.push_back(path);
        w.save();
        QVERIFY(w.dialogs.messages.empty());
        const QStringList expected =
            calendar ? cash::calendarReportLines(w.calendarFields, language == 0)
                     : cash::cashReportLines(w.cashFields, language == 0, cash::ReportForm::File);
        QCOMPARE(TestEnv::readFile(path), fileOf(expected));
        QCOMPARE(w.shell.edited, std::vector<QString>{path});
        QCOMPARE(w.ctx.report.ReportPath, path);
        QCOMPARE(w.ctx.report.ReportFileNo, 0);
        QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
        // Hidden files are listed too, so a temporary file left beside the report would show.
        QCOMPARE(QDir(w.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("report.tlr")});
        // In the file the row starts right at the line's beginning, unlike " 50 pounds " in the
        // list. Three notes of 50 make 150.00, and the line ends on both sides are CR LF.
        if (!calendar && language == 0) // the file form of the pound rows
            QVERIFY(TestEnv::readFile(path).contains("\r\n50 pounds       3    150.00\r\n"));
    }

    void cancelWritesNothing() {
        World w;
        // A path from an earlier save, so that its clearing by the cancelled dialog can be seen.
        w.ctx.report.ReportPath = QStringLiteral("/earlier/report.tlr");
        w.save(); // no scripted path: the dialog is cancelled
        QCOMPARE(w.dialogs.saveRequests.size(), size_t(1));
        QVERIFY(w.dialogs.messages.empty());
        QVERIFY(w.shell.edited.empty());
        QVERIFY(w.ctx.report.ReportPath.isEmpty());
        QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
        // The window must have no pointer of its own any more; one set to the arrow would pass the
        // check above but not this one.
        QCOMPARE(w.window.testAttribute(Qt::WA_SetCursor), false);
    }

    void unwritablePathShowsTheError() {
        World w;
        // The folder does not exist, so opening the file fails whatever rights the test runs with.
        const QString path = w.path(QStringLiteral("no such folder/report.tlr"));
        w.dialogs.savePaths.push_back(path);
        Qt::CursorShape during = Qt::ArrowCursor;
        // Samples the pointer while the message is up: the wait pointer is still on then and goes
        // only afterwards. The arrow as starting value makes the check fail if no message comes.
        w.dialogs.onMessage = [&] { during = w.window.cursor().shape(); };
        w.save();
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        QCOMPARE(w.dialogs.messages[0].text,
                 QStringLiteral("Path/File Access Error. Can't write file ") + path);
        QCOMPARE(w.dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(w.dialogs.messages[0].icon, platform::MsgIcon::Critical);
        QCOMPARE(during, Qt::WaitCursor);
        QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(w.shell.edited.empty());
        QVERIFY(!QFile::exists(path));
    }

    // The disk fills up in the middle of the report: the old report stays whole, the error
    // names the path, and no editor opens.
    void writeFailureKeepsTheOldFile() {
        World w;
        w.calendar = true;
        const QByteArray old = "an earlier report\r\n";
        const QString path = w.env.writeFile(QStringLiteral("out/report.tlr"), old);
        w.dialogs.savePaths.push_back(path);
        // By default this signal ends the process when a write passes the size limit. Ignored, it
        // lets the write fail with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        // The limit holds for the whole process, the test's own output included, so it is lifted
        // as soon as the failure has been reported.
        w.dialogs.onMessage = [&] { setrlimit(RLIMIT_FSIZE, &before); };
        // Room for a few lines of the eighteen only.
        limit.rlim_cur = 150;
        // Only the soft limit is lowered, so the process can raise it again without special
        // rights.
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        w.save();
        // Needed again in case no message came, and before the checks, which may leave the test
        // early.
        setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        QCOMPARE(w.dialogs.messages[0].text,
                 QStringLiteral("Path/File Access Error. Can't write file ") + path);
        QCOMPARE(TestEnv::readFile(path), old);
        // The part written before the failure must not stay behind as a file of its own.
        QCOMPARE(QDir(w.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("report.tlr")});
        QVERIFY(w.shell.edited.empty());
        QCOMPARE(w.ctx.report.ReportFileNo, 0);
        QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ReportCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_report_commands.moc"
