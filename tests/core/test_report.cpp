/*
 * Checks the tape's report from the command to the finished file, and the registration of the
 * report file type with the desktop. A World joins a real Calc and its tape with scripted dialogs
 * and a shell that records instead of opening, so a test can set the answers first, run the report
 * command and then read what was asked, shown, written and opened. Settings are read back from the
 * store and files from the disk, so the lasting result is checked and not just the state in
 * memory. A report runs through a fixed path: length check, save dialog, writing, remembering the
 * path, opening the editor.
 */
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/tape.h"
#include "core/file_type.h"
#include "core/report_file.h"
#include "core/tape_report.h"
#include "platform/registry/settings_store.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

using testing_support::TestEnv;

namespace {

std::string stored(const std::string& key) {
    return platform::SettingsStore("Tallimo").read("Options", key, "<none>");
}

// A calculator whose tape holds `lines` lines, with scripted dialogs and a recording shell.
struct World {
    // The members are destroyed in reverse order: calc goes first, while the context, dialogs and
    // shell it works with still exist, and the environment goes last.
    TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    testing_support::RecordingShell shell;
    std::unique_ptr<Calc> calc;

    // Brings the tape to an exact length, since the report command decides by the number of lines
    // whether there is anything to save.
    explicit World(int lines) {
        ctx.dialogs = &dialogs;
        ctx.shell = &shell;
        ctx.programDir = env.programDir();
        calc = std::make_unique<Calc>(ctx);
        ctx.forms.calc = calc.get();
        Tape& tape = calc->tape();
        tape.clear(0);
        tape.appendMarker(TapeMarker::Beginning, 0, false);
        // The opening marker can add more lines than a short tape may have; such a tape is emptied
        // again and filled with numbers alone.
        while (tape.count() > lines)
            tape.clear(0);
        // Counts on from the lines already there, so each number shows its position: the line with
        // index 2 gets "22".
        for (int i = tape.count(); i < lines; ++i)
            tape.appendNumber(QString::number(i * 11), 12);
        QCOMPARE(tape.count(), lines);
    }
    // The calculator's report command.
    void report() { reportList(ctx, calc.get(), calc->tape().lines()); }
};

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
  private slots:
    // Language 0 alone gives the English message; 7 stands for any other value and gets the
    // Russian one.
    void shortTapeIsRefused_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString ruText = QStringLiteral("Список не содержит действий!");
        const QString ruTitle = QStringLiteral("Ошибка при сохранении");
        QTest::newRow("English") << 0 << QStringLiteral("List does not contain actions!")
                                 << QStringLiteral("Mistake");
        QTest::newRow("Russian") << 1 << ruText << ruTitle;
        QTest::newRow("other language is Russian") << 7 << ruText << ruTitle;
    }
    void shortTapeIsRefused() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Two lines are the longest tape that is refused; the next test shows that three are
        // enough.
        World w(2);
        w.ctx.settings.UiLanguage = language;
        w.report();
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        QCOMPARE(w.dialogs.messages[0].text, text);
        QCOMPARE(w.dialogs.messages[0].title, title);
        QCOMPARE(w.dialogs.messages[0].icon, platform::MsgIcon::Information);
        // The refusal comes before the save dialog, so the user is not asked for a file that would
        // never be written.
        QVERIFY(w.dialogs.saveRequests.empty());
        QVERIFY(w.shell.edited.empty());
    }

    void threeLinesWriteTheReportExactly() {
        World w(3);
        const QString path = w.env.root() + QStringLiteral("/out/tape.tlr");
        QDir().mkpath(w.env.root() + QStringLiteral("/out"));
        w.dialogs.savePaths.push_back(path);
        // The report begins with the current time in whole seconds. The clock may tick while it is
        // written, so the times before and after are both taken and either one is accepted.
        const QDateTime before = QDateTime::currentDateTime();
        w.report();
        const QDateTime after = QDateTime::currentDateTime();

        QVERIFY(w.dialogs.messages.empty());
        QCOMPARE(w.ctx.report.ReportPath, path);
        const QByteArray bytes = TestEnv::readFile(path);
        // The expected end of the file: each tape line as UTF-8 with CR LF. Once that is
        // confirmed, whatever stands before it must be the date line and nothing more.
        QByteArray tail;
        for (const QString& line : w.calc->tape().lines())
            tail += line.toUtf8() + "\r\n";
        QVERIFY(bytes.endsWith(tail));
        const QByteArray dateLine = bytes.left(bytes.size() - tail.size());
        QVERIFY(dateLine == (generalDate(before) + "\r\n").toUtf8() ||
                dateLine == (generalDate(after) + "\r\n").toUtf8());
        // Exactly one call to the editor, with the path the dialog gave.
        QCOMPARE(w.shell.edited, std::vector<QString>{path});
        QCOMPARE(stored("SaveReport"), path.toStdString());
    }

    void reportBytesKeepBlanksAndEndEveryLine() {
        const QStringList lines{QStringLiteral("12/19/2026 3:47:20 AM"), QStringLiteral("Начало"),
                                QStringLiteral("        1,234.50"), QStringLiteral("+"), QString()};
        // Five lines give five line ends: the blanks before the number stay, and the empty last
        // line is a bare CR LF. The Cyrillic word is written as UTF-8, and no byte order mark
        // comes first.
        QCOMPARE(reportFileBytes(lines), QByteArray("12/19/2026 3:47:20 AM\r\n"
                                                    "\xD0\x9D\xD0\xB0\xD1\x87\xD0\xB0\xD0\xBB\xD0\xBE\r\n"
                                                    "        1,234.50\r\n+\r\n\r\n"));
        // With no lines there is not even a line end.
        QCOMPARE(reportFileBytes({}), QByteArray());
    }

    void overwritingEmptiesTheOldFile() {
        TestEnv env;
        // The old file is far longer than the new text, so any of its 500 bytes left behind would
        // show after the three new ones.
        const QString path = env.writeFile(QStringLiteral("old.tlr"), QByteArray(500, 'x'));
        QVERIFY(writeReportFile(path, {QStringLiteral("a")}));
        QCOMPARE(TestEnv::readFile(path), QByteArray("a\r\n"));
    }

    void generalDateForm() {
        // The locale is passed in, so the result does not depend on the settings of the machine
        // that runs the test.
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QDate day(2026, 12, 19);
        // Four-digit years, as the general date shows them.
        QCOMPARE(generalDate(QDateTime(day, QTime(0, 0, 0)), us), QStringLiteral("12/19/2026"));
        // The afternoon time is checked in pieces, because the blank before "PM" is not the same
        // character in all versions of Qt's locale data. 15:04:05 becomes 3:04:05.
        const QString noon = generalDate(QDateTime(QDate(2024, 1, 5), QTime(15, 4, 5)), us);
        QVERIFY2(noon.startsWith(QStringLiteral("1/5/2024 3:04:05")), qPrintable(noon));
        QVERIFY2(noon.contains(QStringLiteral("3:04:05")), qPrintable(noon));
        QVERIFY2(noon.endsWith(QStringLiteral("PM")), qPrintable(noon)); // no time zone
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        // One second past midnight the time is shown; at exactly midnight, as above, the date
        // stands alone.
        QCOMPARE(generalDate(QDateTime(day, QTime(0, 0, 1)), ru), QStringLiteral("19.12.2026 00:00:01"));
    }

    void writeFailureShowsTheMessageAndOpensNothing() {
        World w(3);
        // The parent folder does not exist, and writing a report must not create it.
        const QString path = w.env.root() + QStringLiteral("/no such folder/tape.tlr");
        w.dialogs.savePaths.push_back(path);
        w.report();
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        QCOMPARE(w.dialogs.messages[0].text,
                 QStringLiteral("Path/File Access Error. Can't write file ") + path);
        QCOMPARE(w.dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(w.dialogs.messages[0].icon, platform::MsgIcon::Critical);
        // The editor is opened only after a successful write, so a failure ends with this one
        // message.
        QVERIFY(w.shell.edited.empty());
        QVERIFY(!QFile::exists(path));
    }

    void dialogRequest_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << QStringLiteral("Save File as");
        QTest::newRow("Russian") << 1 << QStringLiteral("Сохранить файл как");
    }
    void dialogRequest() {
        QFETCH(int, language);
        QFETCH(QString, title);
        World w(3);
        w.ctx.settings.UiLanguage = language;
        // No path has been scripted, so the dialog answers like Cancel and the function returns an
        // empty path.
        QCOMPARE(askReportFile(w.ctx), QString());
        QCOMPARE(w.dialogs.saveRequests.size(), size_t(1));
        const platform::SaveFileRequest& r = w.dialogs.saveRequests[0];
        QCOMPARE(r.title, title);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE(r.filters, (QStringList{"TL Report Files (*.tlr)", "Text files (*.txt)", "All files (*)"}));
        QCOMPARE(r.defaultSuffix, QStringLiteral("tlr"));
        QVERIFY(r.confirmOverwrite);
        // Nothing remembered yet: "report" names nothing here, so the dialog chooses.
        QCOMPARE(r.initialPath, QString());
    }

    void rememberedPathAndCancel() {
        World w(3);
        const QString first = w.env.root() + QStringLiteral("/first.tlr");
        // One path for several calls: the first report gets it, and each later dialog finds
        // nothing scripted and is cancelled. The requests are therefore numbered 0 for the saved
        // report and 1 to 3 for the cancelled ones.
        w.dialogs.savePaths.push_back(first);
        w.report();
        QVERIFY(QFile::exists(first));

        // Cancel: nothing written, the setting stays, the next dialog starts there again.
        w.report();
        // Cancel empties the path in memory but leaves the stored setting, and the stored one is
        // where the next dialog starts.
        QCOMPARE(w.ctx.report.ReportPath, QString());
        QCOMPARE(stored("SaveReport"), first.toStdString());
        QCOMPARE(w.dialogs.saveRequests.at(1).initialPath, first);
        QCOMPARE(w.shell.edited.size(), size_t(1));

        // A remembered file that is gone is not offered.
        QFile::remove(first);
        w.report();
        QCOMPARE(w.dialogs.saveRequests.at(2).initialPath, QString());
        // A remembered folder is.
        platform::SettingsStore("Tallimo").write("Options", "SaveReport", w.env.root().toStdString());
        w.report();
        // The folder is offered just as it was stored, with no file name added.
        QCOMPARE(w.dialogs.saveRequests.at(3).initialPath, w.env.root());
    }

    void reportWriteErrorShowsThePathSetByTheCaller() {
        // A one-line tape would be refused by the report command, but this function looks just at
        // the path in the context, so other reports can use it as well.
        World w(1);
        w.ctx.report.ReportPath = QStringLiteral("/x/cash.tlr");
        reportWriteError(w.ctx);
        QCOMPARE(w.dialogs.messages.at(0).text,
                 QStringLiteral("Path/File Access Error. Can't write file /x/cash.tlr"));
    }

    void registersTheFileType() {
        TestEnv env;
        // A text editor the registration can find, and nothing else of the user's.
        const QString bin = env.root() + QStringLiteral("/bin");
        const QString editor = env.writeFile(QStringLiteral("bin/mousepad"), "#!/bin/sh\n");
        // Without the right to execute, the file would not count as a program when PATH is
        // searched.
        QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        // The fake editor's folder comes first, so it is found before others; the system folders
        // stay so that the tools used by the registration can still be run.
        qputenv("PATH", (bin + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
        AppContext ctx;
        // The slash at the end is deliberate: App_Path is expected without it below.
        ctx.programDir = env.programDir() + QStringLiteral("/");
        const bool ok = registerReportType(ctx, QStringLiteral("2.0.15"));
        // Restored before the first check, since a failed check leaves the function at once and
        // later tests would inherit the changed PATH.
        qputenv("PATH", oldPath);
        QVERIFY(ok);

        const QByteArray mime =
            TestEnv::readFile(env.dataHome() + QStringLiteral("/mime/packages/tallimo-report.xml"));
        QVERIFY(mime.contains("<mime-type type=\"text/x-tallimo-report\">"));
        QVERIFY(mime.contains("<comment>Tallimo Report File</comment>"));
        QVERIFY(mime.contains("<sub-class-of type=\"text/plain\"/>"));
        QVERIFY(mime.contains("<glob pattern=\"*.tlr\"/>"));
        // Unthemed in the icon folder: a hicolor folder without its icon cache would make Qt
        // try every size folder of the theme for each themed icon at every start.
        QImage icon(env.dataHome() + QStringLiteral("/icons/text-x-tallimo-report.png"));
        // A missing or unreadable picture would have the size 0 x 0, so this also proves that the
        // file was written.
        QCOMPARE(icon.size(), QSize(48, 48));
        QVERIFY(!QFileInfo::exists(env.dataHome() + QStringLiteral("/icons/hicolor")));
        const QByteArray entry =
            TestEnv::readFile(env.dataHome() + QStringLiteral("/applications/tallimo-report.desktop"));
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        // The line breaks at both ends make each match a whole line. Exec holds the full path of
        // the editor, so starting it does not depend on PATH.
        QVERIFY(entry.contains("\nExec=" + editor.toUtf8() + " %f\n"));
        QVERIFY(entry.contains("\nMimeType=text/x-tallimo-report;\n"));
        QVERIFY(entry.contains("\nIcon=text-x-tallimo-report\n"));

        // Where the index tool is installed, the desktop now knows the type.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
            const QByteArray globs = TestEnv::readFile(env.dataHome() + QStringLiteral("/mime/globs2"));
            QVERIFY2(globs.contains("text/x-tallimo-report:*.tlr"), globs.constData());
        }
        // The version is stored as given, and the test below shows that it is missing when the
        // registration fails.
        QCOMPARE(stored("RegIco"), std::string("2.0.15"));
        QCOMPARE(stored("App_Path"), env.programDir().toStdString());
    }

    void failedRegistrationStoresNoVersion() {
        TestEnv env;
        // A data folder that cannot be made: a file stands where it should be.
        env.writeFile(QStringLiteral("blocked"), "x");
        // A folder cannot be made beneath a plain file, so creating the data folder fails for
        // every user, whatever their rights.
        qputenv("XDG_DATA_HOME", (env.root() + QStringLiteral("/blocked/data")).toLocal8Bit());
        AppContext ctx;
        ctx.programDir = env.programDir();
        QVERIFY(!registerReportType(ctx, QStringLiteral("2.0.15")));
        // Neither setting may be written, or the registration would look done although the desktop
        // knows nothing of the type.
        QCOMPARE(stored("RegIco"), std::string("<none>"));
        QCOMPARE(stored("App_Path"), std::string("<none>"));
    }
};

// Calc is a window, so these tests need the full application object with its display platform.
QTEST_MAIN(ReportTest)
#include "test_report.moc"
