// The reset program's run over a real settings store, real TL.INI files and a stand-in
// Tallimo beside it that records its start.
#include "Zavudezivur/question_box.h"
#include "Zavudezivur/reset.h"
#include "core/app_settings.h"
#include "platform/registry/settings_store.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace zavudezivur;

namespace {

// Answers the question from a script and keeps what was asked.
class ScriptedQuestion final : public ResetQuestion {
  public:
    explicit ScriptedQuestion(bool answer) : answer_(answer) {}
    // Counts the calls, so a test can tell one question from none or several.
    int asked = 0;
    // What the latest question showed.
    QString text, title;
    bool confirmed(const QString& t, const QString& tt) override {
        ++asked;
        text = t;
        title = tt;
        return answer_;
    }

  private:
    bool answer_;
};

// The section's keys in the order of the reset table, as the program must delete them.
const QStringList kTableKeys = {"animationOf",
                                "copyNumber",
                                "copyText",
                                "copyTextDefault",
                                "copyNumberDefault",
                                "formatClipboard",
                                "HotKey",
                                "HotKeyActive",
                                "lngEnRus",
                                "Razmer",
                                "Razryadnost",
                                "RegStroka",
                                "ShowPosition",
                                "Top",
                                "x-x",
                                "y-y",
                                "TextRound",
                                "ScrollTapeAll",
                                "RegIco",
                                "App_Path",
                                "Double",
                                "SaveReport",
                                "AddPrefixText",
                                "PrefixText",
                                "copyPrefixText",
                                "copyPrefixNumber",
                                "DD",
                                "DDs",
                                "MM",
                                "MMs",
                                "DecPoint",
                                "allText",
                                "CurrencyUSAorUk"};

} // namespace

// init gives each test a new environment, so INI files, the store and the start record never carry
// over. A test picks its starting state with placeMainProgram and writeUsedState, calls runReset
// with a scripted answer, then looks at the files and the store.
class ResetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing_support::TestEnv> env;

    // Tallimo's INI file can lie in two places, beside the program and in the user's configuration
    // folder; the reset has to clear both.
    QString besideIni() const { return env->programDir() + QStringLiteral("/TL.INI"); }
    QString userIni() const { return env->configHome() + QStringLiteral("/Tallimo/TL.INI"); }
    QString startRecord() const { return env->root() + QStringLiteral("/started"); }
    // A new store object for each use, so checks after a run do not rely on one opened before it.
    platform::SettingsStore store() const { return platform::SettingsStore(kStoreApplication); }

    // A Tallimo beside the reset program that writes how many arguments it got.
    void placeMainProgram() {
        // The shell script writes $#, its argument count, into the record file. The file thus
        // proves the start and shows how the program was called.
        const QString path =
            env->writeFile(QStringLiteral("program/Tallimo"),
                           QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(startRecord()).toUtf8());
        // Without the execute permission the script could not be started, and the tests that
        // expect a start would fail.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What a normal run of Tallimo leaves behind: both INI files, every option value,
    // and values of others that the reset must leave alone.
    void writeUsedState() {
        env->writeFile(QStringLiteral("program/TL.INI"), "[Memo]\r\nChoice=1\r\n");
        env->writeFile(QStringLiteral("config/Tallimo/TL.INI"), "[Skin]\r\nPath=Blue\r\n");
        auto s = store();
        QVERIFY(saveAppSettings(s, AppSettings{}, 1200, 900));
        // Written on top of the saved record, so that every key of the table is present, also any
        // that saving the settings does not write.
        for (const QString& key : kTableKeys)
            QVERIFY(s.write(kStoreSection, key.toStdString(), "1"));
        // One foreign key inside the same section and one in another section: the reset must
        // delete key by key, not whole sections.
        QVERIFY(s.write(kStoreSection, "SomethingElse", "kept"));
        QVERIFY(s.write("CLSID", "Numvox.vemt", "registered"));
    }

    // The stand-in's start shows up a moment later: it is not waited for.
    bool waitForStart() {
        // Returns as soon as the file exists and gives up after ten seconds.
        return QTest::qWaitFor([&] { return QFile::exists(startRecord()); }, 10000);
    }

  private slots:
    void init() { env = std::make_unique<testing_support::TestEnv>(); }
    void cleanup() { env.reset(); }

    void tableMatchesTheKeysTallimoKeeps() {
        // Compared before the loop, which uses one index for both lists. The order is checked too,
        // not just the set of names.
        QCOMPARE(int(kResetKeys.size()), kTableKeys.size());
        for (std::size_t i = 0; i < kResetKeys.size(); ++i)
            QCOMPARE(QString::fromLatin1(kResetKeys[i]), kTableKeys[int(i)]);
        // Everything Tallimo writes with its settings record is among them.
        for (const auto& [key, value] : appSettingsStoredForms(AppSettings{}, 0, 0))
            QVERIFY2(kTableKeys.contains(QString::fromStdString(key)), key.c_str());
    }

    void yesResetsAndStartsTallimo() {
        placeMainProgram();
        writeUsedState();
        ScriptedQuestion question(true);
        // A version given here instead of kVersion ties the numbers in the title to the argument:
        // {1, 0, 7} becomes "(1.0.7)".
        const ResetOutcome outcome = runReset(env->programDir(), Version{1, 0, 7}, question);

        QCOMPARE(question.asked, 1);
        QCOMPARE(question.text, QStringLiteral("Zavudezivur of the Tallimo"));
        QCOMPARE(question.title, QStringLiteral("Zavudezivur (1.0.7)"));
        QVERIFY(outcome.confirmed);
        QVERIFY(!QFile::exists(besideIni()));
        QVERIFY(!QFile::exists(userIni()));
        const auto left = store().entries(kStoreSection);
        // Every key of the table is gone, and the one foreign key of the section is left.
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left[0].first, std::string("SomethingElse"));
        QCOMPARE(store().read("CLSID", "Numvox.vemt"), std::string("registered"));

        QVERIFY(outcome.started);
        QVERIFY(waitForStart());
        // echo ends the line with a line feed, so the text is trimmed before it is compared.
        QCOMPARE(testing_support::TestEnv::readFile(startRecord()).trimmed(),
                 QByteArray("0")); // no arguments
    }

    void noChangesNothing() {
        placeMainProgram();
        writeUsedState();
        // The raw bytes are kept, so even rewriting the store with the same values in another
        // layout would be noticed.
        const QByteArray storeBefore =
            testing_support::TestEnv::readFile(QString::fromStdString(store().filePath()));
        ScriptedQuestion question(false);
        const ResetOutcome outcome = runReset(env->programDir(), kVersion, question);

        QCOMPARE(question.asked, 1);
        QVERIFY(!outcome.confirmed && !outcome.started);
        QVERIFY(QFile::exists(besideIni()));
        QVERIFY(QFile::exists(userIni()));
        QCOMPARE(testing_support::TestEnv::readFile(QString::fromStdString(store().filePath())), storeBefore);
        // A start is not waited for by runReset, so a wrong one could show up late. The pause
        // gives it time before its absence is checked.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(startRecord()));
    }

    void cleanStateStillStartsTallimo() {
        placeMainProgram();
        // writeUsedState is left out on purpose: no INI files and no store exist, and that must
        // not count as a failure.
        ScriptedQuestion question(true);
        const ResetOutcome outcome = runReset(env->programDir(), kVersion, question);
        QVERIFY(outcome.started);
        QVERIFY(waitForStart());
        // Nothing to delete: the store is not even created.
        QVERIFY(!QFile::exists(QString::fromStdString(store().filePath())));
    }

    void withoutTallimoOnlyTheSettingsGo() {
        writeUsedState();
        ScriptedQuestion question(true);
        const ResetOutcome outcome = runReset(env->programDir(), kVersion, question);
        // No program was placed, so the start fails, but the deletions must have been done all the
        // same.
        QVERIFY(!outcome.started);
        QVERIFY(!QFile::exists(besideIni()));
        QVERIFY(!QFile::exists(userIni()));
        QCOMPARE(store().entries(kStoreSection).size(), std::size_t(1));
    }

    void aFailedStepDoesNotStopTheRest() {
        placeMainProgram();
        writeUsedState();
        // A TL.INI that cannot be deleted (a folder with content) and a store that is
        // not ours: both are skipped, the rest still runs.
        QVERIFY(QFile::remove(besideIni()));
        // Writing a file below TL.INI turns that name into a folder. It is not empty, so a plain
        // file delete cannot remove it; the real file had to go first.
        env->writeFile(QStringLiteral("program/TL.INI/keep"), "x");
        const QString storePath = QString::fromStdString(store().filePath());
        // Replaces the store with text that is no settings file. The path must be the one that
        // store().filePath() gives, since the check below reads it from there.
        env->writeFile(QStringLiteral("config/Tallimo/settings"), "not a settings file\n");
        ScriptedQuestion question(true);
        const ResetOutcome outcome = runReset(env->programDir(), kVersion, question);
        QVERIFY(QFileInfo(besideIni()).isDir());
        // The second INI file is deleted although the first one could not be.
        QVERIFY(!QFile::exists(userIni()));
        // A file that is not recognised as a store must stay byte for byte as it was.
        QCOMPARE(testing_support::TestEnv::readFile(storePath), QByteArray("not a settings file\n"));
        QVERIFY(outcome.started);
        QVERIFY(waitForStart());
    }

    void questionBoxLooks() {
        // The box is only built and inspected here, never shown.
        const auto box =
            makeQuestionBox(QStringLiteral("Zavudezivur of the Tallimo"), questionTitle(kVersion));
        QCOMPARE(box->windowTitle(), QStringLiteral("Zavudezivur (1.0.7)"));
        QCOMPARE(box->text(), QStringLiteral("Zavudezivur of the Tallimo"));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
    }

    void questionBoxAnswers_data() {
        QTest::addColumn<int>("key");
        // The expected answer: true when the box must report Yes.
        QTest::addColumn<bool>("yes");
        QTest::newRow("Enter takes the default") << int(Qt::Key_Return) << true;
        // QMessageBox ties Escape to the single button with the No role, so closing the box that
        // way must not confirm the reset.
        QTest::newRow("Escape is No") << int(Qt::Key_Escape) << false;
    }
    void questionBoxAnswers() {
        QFETCH(int, key);
        QFETCH(bool, yes);
        const auto box =
            makeQuestionBox(QStringLiteral("Zavudezivur of the Tallimo"), questionTitle(kVersion));
        // open returns at once, where exec would block the test before it could send a key.
        box->open();
        // The key is sent only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QTest::keyClick(box.get(), Qt::Key(key));
        // Waits for the box to close, as the clicked button is only meaningful after that.
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(box->clickedButton() == box->button(QMessageBox::Yes), yes);
    }
};

// The question box is a widget, so this test needs the full application object and a display
// platform.
QTEST_MAIN(ResetTest)
#include "test_reset.moc"
