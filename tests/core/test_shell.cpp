/*
 * Checks how the program deals with the desktop around it: finding files and folders, window
 * menus, help, links, desktop entries, the text editor and shortcuts. World gives the calculator's
 * own functions a private desktop folder, scripted dialogs and a recording shell, so that nothing
 * real is opened. TextDesktop instead swaps PATH and TERMINAL for fakes, so the real editor lookup
 * and launch can run against known programs. Both build their files below a TestEnv. The
 * environment variables belong to the whole process, so whatever changes them has to put them back
 * before the next test.
 */
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/picture_key.h"
#include "core/shell_services.h"
#include "platform/shell/desktop_entry.h"
#include "platform/shell/shell.h"
#include "platform/shell/text_editor.h"
#include "platform/ui/dialogs.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using testing_support::TestEnv;

namespace {

// A user with a desktop folder, a program folder holding "Tallimo", scripted dialogs
// and a recording shell.
struct World {
    // Declared first, so the private folders exist before the other members are made and outlast
    // them.
    TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    testing_support::RecordingShell shell;

    World() {
        ctx.dialogs = &dialogs;
        ctx.shell = &shell;
        ctx.programDir = env.programDir();
        // The desktop folder is looked up in the user's XDG settings, so the test's folder is
        // entered there. That file takes the path without its last slash, which chopped(1)
        // removes: "/Desktop/" becomes "/Desktop".
        env.writeFile(QStringLiteral("config/user-dirs.dirs"),
                      "XDG_DESKTOP_DIR=\"" + desktop().chopped(1).toUtf8() + "\"\n");
        // Naming the folder in the settings does not create it, and shortcuts are refused when it
        // is missing.
        QDir().mkpath(desktop());
    }
    // Ends in a slash, the form specialFolder returns, so file names can be added directly.
    QString desktop() const { return env.root() + QStringLiteral("/Desktop/"); }
    QString menuEntry() const { return env.dataHome() + QStringLiteral("/applications/Tallimo.desktop"); }
    // Creates the program file on each call. A test that leaves this call out has a program folder
    // without the program.
    QString program() const { return env.writeFile(QStringLiteral("program/Tallimo"), "#!/bin/sh\n"); }
    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : dialogs.messages)
            out << m.text;
        return out;
    }
};

// A desktop whose plain-text program is the entry `fake-edit.desktop` under XDG_DATA_HOME, with
// only the programs of its own bin folder on PATH and no TERMINAL set.
struct TextDesktop {
    TestEnv env;
    // These members save the old values while they are initialized, before the constructor's body
    // changes the environment.
    const QByteArray oldPath = qgetenv("PATH");
    // qgetenv gives an empty value both for a variable that is not set and for an empty one; this
    // flag keeps the two apart for the destructor.
    const bool hadTerminal = qEnvironmentVariableIsSet("TERMINAL");
    const QByteArray oldTerminal = qgetenv("TERMINAL");

    explicit TextDesktop(const QByteArray& terminalLine) {
        // Stands in for the desktop's lookup tool. It answers just the exact question for the
        // plain-text program; to any other it prints nothing and fails.
        program(QStringLiteral("xdg-mime"),
                "#!/bin/sh\n[ \"$*\" = \"query default text/plain\" ] && echo fake-edit.desktop\n");
        env.writeFile(QStringLiteral("data/applications/fake-edit.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Fake\nExec=fake-edit --line %f\n" +
                          terminalLine + "\n");
        // Nothing but the fakes can be found now, so a terminal installed on the machine cannot
        // change a result. The scripts still start, as they name /bin/sh by its full path.
        qputenv("PATH", bin().toLocal8Bit());
        qunsetenv("TERMINAL");
    }
    ~TextDesktop() {
        // Runs when the test function is left, also after a failed check, so the next test gets
        // the real environment back.
        qputenv("PATH", oldPath);
        if (hadTerminal)
            qputenv("TERMINAL", oldTerminal);
        else
            qunsetenv("TERMINAL");
    }
    QString bin() const { return env.root() + QStringLiteral("/bin"); }
    QString record() const { return env.root() + QStringLiteral("/argv"); }
    QString program(const QString& name, const QByteArray& script) const {
        const QString path = env.writeFile(QStringLiteral("bin/") + name, script);
        // A file without the right to execute would be passed over in the search for programs.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // A program that writes each of its arguments on a line of record().
    QString recorder(const QString& name) const {
        // One line per argument shows where each begins and ends: a path broken at its blanks
        // would give several lines. The record's own path is in single quotes, so the shell takes
        // it literally.
        return program(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                 record().toLocal8Bit() + "'\n");
    }
};

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
  private slots:
    // A pattern counts as existing if it matches at least one file, hidden ones included.
    // "skins/?" matches just the folder "a", so the answer is false.
    void fileExistsMatchesFilesOnly_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("expected");
        QTest::newRow("file") << QStringLiteral("skins/a/skin.ini") << true;
        QTest::newRow("hidden file") << QStringLiteral("skins/a/.hidden") << true;
        QTest::newRow("folder") << QStringLiteral("skins/a") << false;
        QTest::newRow("missing file") << QStringLiteral("skins/a/none.ini") << false;
        QTest::newRow("missing folder") << QStringLiteral("nowhere/skin.ini") << false;
        QTest::newRow("wildcard that matches") << QStringLiteral("skins/a/*.ini") << true;
        QTest::newRow("wildcard that does not") << QStringLiteral("skins/a/*.bmp") << false;
        QTest::newRow("wildcard matching a folder only") << QStringLiteral("skins/?") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void fileExistsMatchesFilesOnly() {
        QFETCH(QString, relative);
        QFETCH(bool, expected);
        TestEnv env;
        env.writeFile(QStringLiteral("skins/a/skin.ini"), "[x]\n");
        env.writeFile(QStringLiteral("skins/a/.hidden"), "");
        // The empty path is passed on as it is; with the root put before it, it would name a
        // folder and test something else.
        const QString path = relative.isEmpty() ? QString() : env.root() + QLatin1Char('/') + relative;
        QCOMPARE(fileExists(path), expected);
    }

    // The last element is replaced by the way to the quick launch folder: "...\\User\\Desktop\\"
    // keeps "...\\User\\". A single element has no parent to build on, so the result is empty.
    void quickLaunchFolderOfADesktop_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("profiles") << QStringLiteral("C:\\WINDOWS\\Profiles\\User\\Desktop\\")
                                  << QStringLiteral(
                                         "C:\\WINDOWS\\Profiles\\User\\Application Data\\Microsoft\\"
                                         "Internet Explorer\\Quick Launch\\");
        QTest::newRow("documents and settings")
            << QStringLiteral("C:\\Documents and Settings\\User\\Desktop\\")
            << QStringLiteral(
                   "C:\\Documents and Settings\\User\\Application Data\\Microsoft\\Internet Explorer\\"
                   "Quick Launch\\");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one element") << QStringLiteral("Desktop") << QString();
    }
    void quickLaunchFolderOfADesktop() {
        QFETCH(QString, desktop);
        QFETCH(QString, expected);
        QCOMPARE(quickLaunchFolder(desktop), expected);
    }

    void sysMenuItemsBecomeHints() {
        using F = Qt::WindowFlags;
        const std::array<bool, 7> none{};
        // With nothing to remove the flags come back unchanged, without the hint that would switch
        // off the default buttons.
        QCOMPARE(withoutSysMenuItems(F(Qt::Dialog), none), F(Qt::Dialog));
        // The settings dialog's call: the separator and Close.
        const F dialog = withoutSysMenuItems(Qt::Dialog, {false, false, false, false, false, true, true});
        // Without CustomizeWindowHint Qt would add its default buttons again. With it the wanted
        // hints must be named one by one, so the title is checked as well.
        QVERIFY(dialog.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(dialog.testFlag(Qt::WindowTitleHint));
        QVERIFY(!dialog.testFlag(Qt::WindowCloseButtonHint));
        // The hints share one value with the window type, which must come through untouched.
        QCOMPARE(dialog & Qt::WindowType_Mask, F(Qt::Dialog));
        // The first four entries take away Minimize; Maximize and Close belong to later entries
        // and stay.
        const F window = withoutSysMenuItems(Qt::Window, {true, true, true, true, false, false, false});
        QVERIFY(!window.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(window.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window.testFlag(Qt::WindowCloseButtonHint));

        QWidget w(nullptr, Qt::Dialog);
        // Changing the flags of a visible widget makes Qt hide it, so the function has to show it
        // again. That is why the window is shown before the call and checked after it.
        w.show();
        removeSysMenuItems(&w, false, false, false, false, false, true, true);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(w.isVisible());
        // A null window is accepted and ignored.
        removeSysMenuItems(nullptr, true, true, true, true, true, true, true);
    }

    void minimizeAndRestore() {
        World w;
        Calc calc(w.ctx);
        w.ctx.forms.calc = &calc;
        calc.show();
        // The window state is reported reliably once the window is really on the screen, so the
        // test waits for that first.
        QVERIFY(QTest::qWaitForWindowExposed(&calc));
        minimizeCalc(calc);
        QVERIFY(calc.windowState().testFlag(Qt::WindowMinimized));
        // Minimizing also sets the picture of the key that starts it, which must show state 1
        // afterwards.
        QCOMPARE(calc.key(KeyId::picMinim)->shownState(), 1);
        restoreCalc(calc);
        QVERIFY(!calc.windowState().testFlag(Qt::WindowMinimized));
    }

    // The test creates no help file, so the name follows from the language alone and not from what
    // exists. Language 2 has no file and opens nothing.
    void helpFileByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << 0 << QStringLiteral("/CalcEng.hlp");
        QTest::newRow("Russian, English file missing") << 1 << QStringLiteral("/CalcRus.hlp");
        QTest::newRow("other: no help file") << 2 << QString();
    }
    void helpFileByLanguage() {
        QFETCH(int, language);
        QFETCH(QString, file);
        World w;
        // No language step has run here: setting the value in the context is enough for the help
        // command.
        w.ctx.settings.UiLanguage = language;
        w.shell.result = false; // the desktop has no handler: nothing is reported
        showHelp(w.ctx);
        if (file.isEmpty())
            QVERIFY(w.shell.opened.empty());
        else
            QCOMPARE(w.shell.opened, std::vector<QString>{w.env.programDir() + file});
        // Silence is wanted in both cases, when there is no help file and when the desktop cannot
        // open it.
        QVERIFY(w.dialogs.messages.empty());
    }

    void shellOpenHandsTheTargetOver() {
        World w;
        shellOpen(w.ctx, nullptr, QStringLiteral("mailto:someone@example.org?subject=Tallimo"));
        QCOMPARE(w.shell.opened,
                 std::vector<QString>{QStringLiteral("mailto:someone@example.org?subject=Tallimo")});
        // An address with a scheme stays a URL, and the blank in its subject survives the
        // encoding.
        const QUrl mail = platform::targetUrl(QStringLiteral("mailto:a@b.org?subject=Hello there"));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.query(QUrl::FullyDecoded), QStringLiteral("subject=Hello there"));
        QCOMPARE(platform::targetUrl(QStringLiteral("https://example.org/x")).scheme(),
                 QStringLiteral("https"));
        // A path without a scheme becomes a file URL. Characters that mean something to a shell
        // are part of the name and must come back unchanged.
        const QUrl doc = platform::targetUrl(QStringLiteral("/tmp/a b;$(x).tlr"));
        QVERIFY(doc.isLocalFile());
        QCOMPARE(doc.toLocalFile(), QStringLiteral("/tmp/a b;$(x).tlr"));
        // A relative path is resolved against the current folder. "%" is taken literally, where
        // parsing the text as a URL would read it as the start of an escape.
        QCOMPARE(platform::targetUrl(QStringLiteral("help/100%.html")).toLocalFile(),
                 QDir::current().absoluteFilePath(QStringLiteral("help/100%.html")));
    }

    // Two rules apply one after the other: the argument is quoted, with a backslash before special
    // characters, and the whole value then has its backslashes doubled. So "$" ends up behind two
    // backslashes, and a single backslash becomes two and then four. "%" is doubled because it
    // starts a field code.
    void desktopEntryEscaping_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/gedit") << QStringLiteral("/usr/bin/gedit");
        QTest::newRow("blank") << QStringLiteral("/opt/My App/run") << QStringLiteral("\"/opt/My App/run\"");
        QTest::newRow("shell characters")
            << QStringLiteral("/opt/a;b$c`d\"e") << QStringLiteral("\"/opt/a;b\\\\$c\\\\`d\\\\\"e\"");
        QTest::newRow("backslash") << QStringLiteral("/opt/a\\b") << QStringLiteral("\"/opt/a\\\\\\\\b\"");
        QTest::newRow("percent") << QStringLiteral("/opt/100%") << QStringLiteral("/opt/100%%");
        QTest::newRow("newline") << QStringLiteral("/opt/a\nb") << QStringLiteral("\"/opt/a\\nb\"");
    }
    void desktopEntryEscaping() {
        QFETCH(QString, argument);
        QFETCH(QString, exec);
        platform::DesktopEntry entry;
        entry.setExec({argument});
        QCOMPARE(entry.text(), "[Desktop Entry]\nExec=" + exec.toUtf8() + '\n');
        // The rule for plain string values: a leading blank is written as \\s, a backslash is
        // doubled and a tab becomes \\t. The blank would otherwise be lost on reading.
        QCOMPARE(platform::DesktopEntry::escapeString(QStringLiteral(" a\\b\tc")),
                 QStringLiteral("\\sa\\\\b\\tc"));
        // What is written reads back as the same arguments.
        const QString value = QString::fromUtf8(entry.text().mid(entry.text().indexOf('=') + 1).chopped(1));
        // parseExec undoes the quoting but leaves "%%" doubled, since telling it from a field code
        // is the work of expandExec.
        QCOMPARE(platform::DesktopEntry::parseExec(value),
                 (QStringList{argument.contains('%') ? QString(argument).replace("%", "%%") : argument}));
    }

    // %U gives a file URL, so its blank becomes %20, while %f gives the plain path. %i and %c are
    // dropped, a line without a file code gets the path at its end, and an empty line gives no
    // command at all.
    void execLinesOfOtherPrograms_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("command");
        // The blank in the name shows whether the path stays one argument.
        const QString file = QStringLiteral("/home/u/My report.tlr");
        QTest::newRow("%U") << QStringLiteral("gnome-text-editor %U --new-window")
                            << QStringList{"gnome-text-editor", "file:///home/u/My%20report.tlr",
                                           "--new-window"};
        QTest::newRow("%f, icon and name dropped")
            << QStringLiteral("/usr/bin/mousepad %i %c %f") << QStringList{"/usr/bin/mousepad", file};
        QTest::newRow("no field code") << QStringLiteral("leafpad") << QStringList{"leafpad", file};
        QTest::newRow("quoted program, percent, embedded code")
            << QStringLiteral("\"/opt/Text Edit/bin\" --title=100%% --open=%f")
            << QStringList{"/opt/Text Edit/bin", "--title=100%", "--open=" + file};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void execLinesOfOtherPrograms() {
        QFETCH(QString, exec);
        QFETCH(QStringList, command);
        // Splitting comes before filling in, so blanks in the file's path can never split an
        // argument.
        QCOMPARE(platform::expandExec(platform::DesktopEntry::parseExec(exec),
                                      QStringLiteral("/home/u/My report.tlr")),
                 command);
    }

    void textEditorIsTheDesktopsPlainTextApplication() {
        TestEnv env;
        // The answer names "kde-fake.desktop", but the entry lies at "kde/fake.desktop": a dash in
        // such a name can stand for a subfolder, and the lookup has to try that.
        env.writeFile(QStringLiteral("bin/xdg-mime"),
                      "#!/bin/sh\n[ \"$*\" = \"query default text/plain\" ] && echo kde-fake.desktop\n");
        QFile::setPermissions(env.root() + QStringLiteral("/bin/xdg-mime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The second group has an Exec line of its own. Only the one under [Desktop Entry] may be
        // used, or the editor would start with "--new".
        env.writeFile(QStringLiteral("data/applications/kde/fake.desktop"),
                      "[Desktop Entry]\nType=Application\nName=Fake\nExec=fake-edit --line 1 %F\n"
                      "[Desktop Action New]\nExec=fake-edit --new\n");
        const QByteArray oldPath = qgetenv("PATH");
        // Only the fake: no xdg-mime of this machine answers.
        qputenv("PATH", (env.root() + QStringLiteral("/bin")).toLocal8Bit());
        const QStringList command = platform::textEditorCommand(QStringLiteral("/tmp/r.csv"));
        // With the lookup tool gone the result must be an empty list; no other editor is guessed.
        QFile::remove(env.root() + QStringLiteral("/bin/xdg-mime"));
        const QStringList none = platform::textEditorCommand(QStringLiteral("/tmp/r.csv"));
        // Put back before the comparisons, because a failed one leaves the function at once.
        qputenv("PATH", oldPath);
        QCOMPARE(command, (QStringList{"fake-edit", "--line", "1", "/tmp/r.csv"}));
        QVERIFY(none.isEmpty());
    }

    // An editor that runs in a terminal (Terminal=true) is started in the user's terminal, its
    // command following "-e" as separate arguments; with no terminal there is no command.
    void textEditorInATerminal_data() {
        QTest::addColumn<QByteArray>("terminalLine");
        QTest::addColumn<QStringList>("terminals"); // programs on PATH
        QTest::addColumn<QString>("terminalVariable");
        QTest::addColumn<QStringList>("command"); // "BIN/" stands for the bin folder
        // The editor's part of the command, with %f already replaced by the path. The rows that
        // need a terminal put it and "-e" in front.
        const QStringList editor{"fake-edit", "--line", "/tmp/r.tlr"};
        // A terminal is available but not wanted, so the command must be the bare editor.
        QTest::newRow("no terminal needed")
            << QByteArray("Terminal=false") << QStringList{"x-terminal-emulator"} << QString() << editor;
        // Both terminals exist and TERMINAL names the second, yet x-terminal-emulator is chosen:
        // the variable counts only when that program is missing.
        QTest::newRow("x-terminal-emulator first")
            << QByteArray("Terminal=true") << QStringList{"x-terminal-emulator", "myterm"} << "myterm"
            << QStringList{"BIN/x-terminal-emulator", "-e"} + editor;
        QTest::newRow("$TERMINAL") << QByteArray("Terminal=true") << QStringList{"myterm"} << "myterm"
                                   << QStringList{"BIN/myterm", "-e"} + editor;
        QTest::newRow("no terminal") << QByteArray("Terminal=true") << QStringList{} << QString()
                                     << QStringList{};
        // A name that is not found on PATH is treated like no terminal, so there is no command
        // that would fail later.
        QTest::newRow("$TERMINAL names no program")
            << QByteArray("Terminal=true") << QStringList{} << "gone" << QStringList{};
    }
    void textEditorInATerminal() {
        QFETCH(QByteArray, terminalLine);
        QFETCH(QStringList, terminals);
        QFETCH(QString, terminalVariable);
        QFETCH(QStringList, command);
        TextDesktop desktop(terminalLine);
        for (const QString& t : terminals)
            desktop.recorder(t);
        // Set after TextDesktop was made, as its constructor clears the variable; its destructor
        // puts the user's own value back.
        if (!terminalVariable.isEmpty()) qputenv("TERMINAL", terminalVariable.toLocal8Bit());
        // The bin folder gets its path at run time, so the data rows carry a placeholder that is
        // filled in here.
        command.replaceInStrings(QStringLiteral("BIN/"), desktop.bin() + QLatin1Char('/'));
        QCOMPARE(platform::textEditorCommand(QStringLiteral("/tmp/r.tlr")), command);
    }

    // The real opener starts the terminal with the editor and the report's path as arguments:
    // blanks, quotes and "$" in the path stay data.
    void editTextStartsTheTerminal() {
        TextDesktop desktop("Terminal=true");
        desktop.recorder(QStringLiteral("x-terminal-emulator"));
        // Quotes, blanks and "$HOME" would be changed or split if the command went through a
        // shell; the record must show them as they stand.
        const QString path = desktop.env.root() + QStringLiteral("/My \"report\" $HOME.tlr");
        platform::DesktopShell shell;
        QVERIFY(shell.editText(path));
        // The terminal runs as a separate process, so its record may appear after editText has
        // returned. Four lines are expected: "-e", the editor, its option and the whole path.
        QTRY_COMPARE(QString::fromLocal8Bit(TestEnv::readFile(desktop.record())),
                     QStringList({"-e", "fake-edit", "--line", path}).join(QLatin1Char('\n')) +
                         QLatin1Char('\n'));
    }

    void createShortcutsWritesBothEntries() {
        World w;
        const QString program = w.program();
        createShortcuts(w.ctx);
        QVERIFY2(w.dialogs.messages.empty(), qPrintable(w.messageTexts().join('|')));
        const QByteArray entry = TestEnv::readFile(w.desktop() + QStringLiteral("Tallimo.desktop"));
        QVERIFY(entry.startsWith("[Desktop Entry]\nType=Application\nName=Tallimo\n"));
        QVERIFY(entry.contains("\nExec=" + program.toUtf8() + '\n'));
        // The owner's right to execute is checked because desktops may refuse to start an entry
        // that lacks it.
        QVERIFY(QFile::permissions(w.desktop() + QStringLiteral("Tallimo.desktop")) & QFileDevice::ExeOwner);
        // The menu gets the same bytes as the desktop, so both start the same program.
        QCOMPARE(TestEnv::readFile(w.menuEntry()), entry);
        // The wait cursor shown during the work must be taken back; a cursor left here would cover
        // the whole program.
        QVERIFY(!QApplication::overrideCursor());

        removeShortcuts(w.ctx);
        QVERIFY(!QFile::exists(w.desktop() + QStringLiteral("Tallimo.desktop")));
        QVERIFY(!QFile::exists(w.menuEntry()));
        // Removing entries that are already gone is no error and shows no message.
        removeShortcuts(w.ctx);
        QVERIFY(w.dialogs.messages.empty());
    }

    void createShortcutsFailures() {
        {
            World w; // no program file
            // A file with the ".exe" ending does not count as the program; the name has to match
            // exactly.
            w.env.writeFile(QStringLiteral("program/Tallimo.exe"), "");
            createShortcuts(w.ctx);
            QCOMPARE(w.messageTexts(), QStringList{"Error creating desktop shortcut. Error my path"});
            QCOMPARE(w.dialogs.messages[0].title, QStringLiteral("Create Shortcut"));
            QCOMPARE(w.dialogs.messages[0].icon, platform::MsgIcon::Exclamation);
            QVERIFY(!QFile::exists(w.desktop() + QStringLiteral("Tallimo.desktop")));
            // The program is looked for before anything is written, so neither entry is left
            // behind.
            QVERIFY(!QFile::exists(w.menuEntry()));
        }
        {
            World w; // no desktop folder
            w.program();
            // The settings still name the desktop folder, so this shows that its existence is
            // checked as well.
            QDir(w.desktop()).removeRecursively();
            createShortcuts(w.ctx);
            QCOMPARE(w.messageTexts(),
                     QStringList{"Error creating desktop shortcut. Error retrieving folder location."});
            QVERIFY(!QApplication::overrideCursor());
            QVERIFY(!QFile::exists(w.menuEntry()));
            removeShortcuts(w.ctx);
            // The one message comes from creating the shortcut; removing it without a desktop
            // folder adds none.
            QCOMPARE(w.dialogs.messages.size(), size_t(1));
        }
        {
            World w; // the desktop entry cannot be written
            w.program();
            // A folder with the entry's name is in the way, so no file can be written there.
            QDir().mkpath(w.desktop() + QStringLiteral("Tallimo.desktop"));
            createShortcuts(w.ctx);
            QCOMPARE(w.messageTexts(),
                     QStringList{"Error creating desktop shortcut. Error creating desktop shortcut."});
            QVERIFY(!QApplication::overrideCursor());
            // The desktop entry comes first and its failure stops the work, so no menu entry
            // appears on its own.
            QVERIFY(!QFile::exists(w.menuEntry()));
        }
    }

    void specialFoldersEndInASlash() {
        World w;
        // Both desktop numbers give the same folder. A known number without a counterpart here and
        // an unknown one both give an empty text, which callers can test for.
        QCOMPARE(specialFolder(CSIDL_DESKTOPDIRECTORY), w.desktop());
        QCOMPARE(specialFolder(CSIDL_DESKTOP), w.desktop());
        QCOMPARE(specialFolder(CSIDL_RECENT), QString());
        QCOMPARE(specialFolder(12345), QString());
        // The height depends on the style and the platform, so just its sign can be checked.
        QVERIFY(captionHeight() > 0);
    }
};

// Widgets and the override cursor need the full application object.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
