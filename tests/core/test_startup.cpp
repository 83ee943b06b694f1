/*
 * Takes the program from start to exit in a test environment and checks both ends: what start()
 * built and showed, and what the exit left in the options store and in TL.INI. A typical case
 * fills the stores, builds a Run, calls start(), looks at run.ctx and the calculator, calls
 * close() and reads the stored values back. Order matters: numvox must be registered and options
 * set before start(), while changed settings reach the store at the exit. TestEnv is declared
 * before the Run so that it outlives it. Slots ending in _data supply the rows for the slot of the
 * same name.
 */
#include "calculator/calc_state.h"
#include "calculator/tape.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "core/ini_file.h"
#include "options/options.h"
#include "platform/registry_fault.h"
#include "skin/skin_error.h"
#include "start_fixture.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <csignal>

#include "app/shutdown.h"
#include "support/fake_keyboard.h"

#include <QTimer>

using testing_support::TestEnv;

namespace {

// The 33 keys of section Options after a run that wrote them.
const char* const kAllKeys[] = {
    "Razryadnost", "Razmer", "Top", "AddPrefixText", "PrefixText", "copyText", "copyPrefixText",
    "copyTextDefault", "copyNumber", "copyPrefixNumber", "copyNumberDefault", "RegStroka", "animationOf",
    "lngEnRus", "ShowPosition", "formatClipboard", "x-x", "y-y", "HotKey", "HotKeyActive", "TextRound",
    "ScrollTapeAll", "CurrencyUSAorUk", "DD", "DDs", "MM", "MMs", "DecPoint", "allText",
    // written by the report file type's registration and the settings dialog / save dialog
    "RegIco", "App_Path"};

// Passes <missing> as the fallback, so an absent key can be told from a key stored with an empty
// value. The checks of the empty skin path depend on that difference.
QString iniValue(const TestEnv& env, const char* section, const char* key) {
    return iniRead(env.programDir() + QStringLiteral("/TL.INI"), QString::fromLatin1(section),
                   QString::fromLatin1(key), QStringLiteral("<missing>"));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // Covers a start with nothing stored: the first half pins the defaults in memory, the second
    // half the values that close() wrote for them.
    void firstStartGivesDefaultsAndExitWritesEverything() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        Calc& calc = run.calc();
        QVERIFY(calc.isVisible());
        QVERIFY(run.dialogs.messages.empty());
        QCOMPARE(optionsValue("RegIco"), runningVersion()); // the report type was registered
        QCOMPARE(run.ctx.settings.DecimalPlaces, 2);
        QCOMPARE(run.ctx.settings.CurrencyMask, QStringLiteral("#,###,###,###,##0.00"));
        QCOMPARE(run.ctx.memory.MemoChoice, 1);
        QCOMPARE(run.ctx.skin.SkinPath, QString());
        QCOMPARE(calc.calcState().EntryText, QStringLiteral("0"));
        // A new tape already holds one row before anything is entered, so code that counts rows
        // must not expect 0 here.
        QCOMPARE(calc.tape().count(), 1);
        // The secondary windows exist from the start on, but the cash window stays hidden until it
        // is asked for.
        QVERIFY(run.ctx.forms.cash && !run.ctx.forms.cash->isVisible());
        QVERIFY(run.ctx.forms.options && run.ctx.forms.preview);
        QCOMPARE(run.ctx.HelpFile, env.programDir() + QStringLiteral("/CalcEng.hlp"));

        // The settings are written while the program ends, so the checks of stored values have to
        // come after this call.
        run.close();
        QCOMPARE(run.ended->count(), 1);
        // The object made at the start has to be released by the time the program has ended.
        QVERIFY(!run.ctx.vemt.isCreated());
        for (const char* key : kAllKeys)
            QVERIFY2(optionsValue(key) != QStringLiteral("<missing>"), key);
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("2"));
        // Two stored forms for on/off values meet here: this key holds -1, while allText holds the
        // word True. Changing either form would break reading stores that already exist.
        QCOMPARE(optionsValue("ScrollTapeAll"), QStringLiteral("-1"));
        QCOMPARE(optionsValue("allText"), QStringLiteral("True"));
        QCOMPARE(optionsValue("copyTextDefault"), QStringLiteral("1"));
        // The blank at the end belongs to the value, so neither writing nor reading may trim it.
        QCOMPARE(optionsValue("DD"), QStringLiteral("dollar "));
        QCOMPARE(iniValue(env, "Memo", "Choice"), QStringLiteral("1"));
        QCOMPARE(iniValue(env, "Skin", "Path"), QString());
    }

    // A store that cannot be read: the program starts with the defaults, and its exit
    // leaves the file as it was.
    void unreadableStoreIsKeptWhole() {
        TestEnv env;
        registerNumvox();
        // Both values differ from the defaults, 2 and "dollar ", so a start that did read the file
        // would show up in the checks below.
        setOption("Razryadnost", "4");
        setOption("DD", "euro ");
        const QString path = QString::fromStdString(tallimoStore().filePath());
        // The bytes have to be taken now, while the file can still be read, and after setOption()
        // has filled it.
        const QByteArray before = TestEnv::readFile(path);
        // Takes away reading but leaves the owner the right to write, so an unchanged file means
        // that the program held back its writing, not that the permissions refused it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        {
            // Declared before the Run, so it stays in force through the whole run, the exit
            // included, and is gone before the file is read again below.
            testing_support::NoAccessOverride noOverride;
            Run run(env);
            QCOMPARE(run.start(), StartResult::Running);
            QCOMPARE(run.ctx.settings.DecimalPlaces, 2);
            QCOMPARE(run.ctx.settings.UnitSingular, QStringLiteral("dollar "));
            run.close();
            QCOMPARE(run.ended->count(), 1);
        }
        // Reading has to be allowed again before the bytes can be compared.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(TestEnv::readFile(path), before);
    }

    // A damaged store (here cut short, with a hand-edited path): what reads is used and
    // written back, and the old bytes stay beside it.
    void damagedStoreKeepsWhatReads() {
        TestEnv env;
        registerNumvox();
        // A doubled backslash in this literal is a single one in the file, so the line reads
        // C:\Sums\x. The last line stops inside its value and has no line end; no check below pins
        // what becomes of DD.
        const QByteArray cut = "#TallimoSettings 1\n[Options]\nRazryadnost=4\nPrefixText=C:\\Sums\\x\nDD=eu";
        env.writeFile(QStringLiteral("config/Tallimo/settings"), cut);
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        // The default would be 2, so 4 shows that the readable part of the damaged file was used
        // instead of being dropped as a whole.
        QCOMPARE(run.ctx.settings.DecimalPlaces, 4);
        QCOMPARE(run.ctx.settings.WordsPrefix, QStringLiteral("C:\\Sums\\x"));
        run.close();
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("4"));
        QCOMPARE(optionsValue("PrefixText"), QStringLiteral("C:\\Sums\\x"));
        // Compares with the bytes written above, so the kept copy must be the damaged file itself
        // and not a repaired form of it.
        QCOMPARE(TestEnv::readFile(env.configHome() + QStringLiteral("/Tallimo/settings.damaged")), cut);
    }

    // Changes settings in memory during a first run and expects a second run to find them again,
    // which tests the writing at the exit and the reading at the start against each other.
    void secondStartReadsBack() {
        TestEnv env;
        registerNumvox();
        {
            // The inner scope destroys the first run completely before the second one starts on
            // the same environment.
            Run run(env);
            QCOMPARE(run.start(), StartResult::Running);
            run.ctx.settings.DecimalPlaces = 4;
            run.ctx.settings.UiLanguage = 1;
            // Two blanks at the end, to show that their number survives the round trip and not
            // just the word.
            run.ctx.settings.UnitSingular = QStringLiteral("euro  ");
            run.ctx.settings.TapeSubtotals = false;
            run.ctx.settings.AlwaysOnTop = -1;
            run.ctx.memory.MemoChoice = 3;
            run.close();
        }
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        QCOMPARE(run.ctx.settings.DecimalPlaces, 4);
        QCOMPARE(run.ctx.settings.UiLanguage, 1);
        QCOMPARE(run.ctx.settings.UnitSingular, QStringLiteral("euro  "));
        QCOMPARE(run.ctx.settings.TapeSubtotals, false);
        QCOMPARE(run.ctx.settings.AlwaysOnTop, -1);
        QCOMPARE(run.ctx.memory.MemoChoice, 3);
        // The stored language takes effect during the start: language 1 brings the Russian title
        // and CalcRus.hlp, where the first start with defaults has CalcEng.hlp.
        QCOMPARE(run.calc().windowTitle(), QStringLiteral("Калькулятор"));
        QCOMPARE(run.ctx.HelpFile, env.programDir() + QStringLiteral("/CalcRus.hlp"));
        run.close();
    }

    // Just one combination stops the start: the value 1 together with another copy. Both 0 and
    // text that is no number let a second copy run.
    void doubleWithARunningCopy_data() {
        QTest::addColumn<QString>("doubleValue");
        QTest::addColumn<bool>("otherCopy");
        QTest::addColumn<bool>("runs");
        QTest::newRow("Double 1, another copy") << "1" << true << false;
        QTest::newRow("Double 1, alone") << "1" << false << true;
        QTest::newRow("Double 0, another copy") << "0" << true << true;
        QTest::newRow("Double not a number") << "yes" << true << true;
    }
    void doubleWithARunningCopy() {
        QFETCH(QString, doubleValue);
        QFETCH(bool, otherCopy);
        QFETCH(bool, runs);
        TestEnv env;
        registerNumvox();
        setOption("Double", doubleValue);
        platform::SingleInstance other(QStringLiteral("Tallimo"));
        // The call itself makes this object count as the running copy; it answers false because it
        // is the first. In the row "alone" the object is merely constructed, and the program still
        // has to start.
        if (otherCopy) QVERIFY(!other.anotherRunning());
        Run run(env);
        QCOMPARE(run.start() == StartResult::Running, runs);
        // A refused start is silent: the user gets no message about the other copy.
        QVERIFY(run.dialogs.messages.empty());
        if (!runs) {
            QVERIFY(!run.started.calc);
            QCOMPARE(optionsValue("RegIco"), QStringLiteral("<missing>")); // nothing else happened
        }
    }

    // Each row gives a stored version and whether the report type must be registered again. A
    // different or empty version asks for it; the running version does not, even with text after
    // it.
    void regIco_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("registers");
        QTest::newRow("this version") << runningVersion() << false;
        QTest::newRow("two parts") << "3.3" << true;
        QTest::newRow("other revision") << "1.0.7" << true;
        QTest::newRow("trailing text") << runningVersion() + QStringLiteral("beta") << false;
        QTest::newRow("empty") << "" << true;
    }
    void regIco() {
        QFETCH(QString, stored);
        QFETCH(bool, registers);
        // Tests the rule by itself first; the rest of the slot then checks that a whole start
        // obeys it.
        QCOMPARE(reportTypeNeedsRegistration(stored, runningVersion()), registers);

        TestEnv env;
        registerNumvox();
        setOption("RegIco", stored);
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        // The registration stores App_Path; without one it is never written.
        QCOMPARE(optionsValue("App_Path") != QStringLiteral("<missing>"), registers);
        run.close();
    }

    // Without the words object the start has to stop with one message, before a calculator exists
    // and before anything is stored.
    void noWordsObjectShowsThe429MessageAndWritesNothing() {
        TestEnv env; // nothing registered
        Run run(env);
        QCOMPARE(run.start(), StartResult::NoWordsObject);
        QVERIFY(!run.started.calc);
        // A failed comparison leaves the function, so front() below is not reached with an empty
        // list.
        QCOMPARE(run.dialogs.messages.size(), size_t(1));
        const auto& m = run.dialogs.messages.front();
        QCOMPARE(m.title, QStringLiteral("Tallimo"));
        QCOMPARE(m.text,
                 QStringLiteral("Run-Time Error '429':\r\n\r\nActiveX component can't create object - "
                                "numvox.dll\r\nPlease reinstall 'Tallimo'"));
        QCOMPARE(m.icon, platform::MsgIcon::Critical);
        QCOMPARE(m.buttons, platform::MsgButtons::Ok);
        // Neither the options store nor TL.INI may be touched by a start that failed.
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("<missing>"));
        QVERIFY(!QFile::exists(env.programDir() + QStringLiteral("/TL.INI")));
    }

    // A stored skin that cannot be loaded costs one message, and the program runs on without a
    // skin.
    void skinFolderWithoutSkinIniFallsBack() {
        TestEnv env;
        registerNumvox();
        // Nothing in this test creates the folder, so the stored path leads nowhere.
        const QString folder = env.programDir() + QStringLiteral("/Skins/Gone");
        iniWrite(env.programDir() + QStringLiteral("/TL.INI"), QStringLiteral("Skin"), QStringLiteral("Path"),
                 folder);
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        QCOMPARE(run.dialogs.messages.size(), size_t(1));
        const auto& m = run.dialogs.messages.front();
        QCOMPARE(m.title, QStringLiteral("Tallimo - Skin Error"));
        // The text is compared exactly: a lone carriage return parts the lines, and three blanks
        // follow the number.
        QCOMPARE(m.text, QStringLiteral("Skin cannot be loaded\rError: 0   "));
        QCOMPARE(m.icon, platform::MsgIcon::Critical);
        QCOMPARE(run.ctx.skin.SkinPath, QString());
        run.close();
        // The exit stores the empty path in place of the bad one, so the next start has no missing
        // folder to report.
        QCOMPARE(iniValue(env, "Skin", "Path"), QString());
    }

    void skinFolderWithSkinIniStaysChosen() {
        TestEnv env;
        registerNumvox();
        // The relative path starts at the root of the environment, where program is the folder
        // that programDir() names. This has to come before the image is saved, since
        // QImage::save() does not create folders.
        env.writeFile(QStringLiteral("program/Skins/Blue/skin.ini"),
                      "[FormSize]\r\nSmallHeight=300\r\nSmallWidth=250\r\n[Graphics]\r\nDefault=s.png\r\n"
                      "Hover=s.png\r\nSelect=s.png\r\nEnable=s.png\r\n");
        const QString folder = env.programDir() + QStringLiteral("/Skins/Blue");
        // The sheet is 250 x 300, the same as SmallWidth and SmallHeight in skin.ini, and the one
        // file serves all four Graphics entries.
        QImage sheet(250, 300, QImage::Format_RGB32);
        sheet.fill(Qt::blue);
        QVERIFY(sheet.save(folder + QStringLiteral("/s.png")));
        iniWrite(env.programDir() + QStringLiteral("/TL.INI"), QStringLiteral("Skin"), QStringLiteral("Path"),
                 folder);
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        QVERIFY(run.dialogs.messages.empty());
        QCOMPARE(run.ctx.skin.SkinPath, folder);
        run.close();
        QCOMPARE(iniValue(env, "Skin", "Path"), folder);
    }

    // Places are stored in twips, 15 to a pixel, while the expected places are in pixels. Empty xx
    // and yy mean that the keys are not stored.
    void placement_data() {
        QTest::addColumn<int>("startPlace");
        QTest::addColumn<QString>("xx");
        QTest::addColumn<QString>("yy");
        QTest::addColumn<QString>("expect"); // "x,y" in pixels, "centre", or "unmoved"
        // 1500 / 15 = 100 and 3000 / 15 = 200.
        QTest::newRow("last place") << 1 << "1500"
                                    << "3000"
                                    << "100,200";
        // A negative x is moved to the left edge, 0, and y keeps its stored value.
        QTest::newRow("last place, left of the screen") << 1 << "-500"
                                                        << "3000"
                                                        << "0,200";
        // 900000 / 15 = 60000 px, beyond the screen. Then x is centred and y stays at 200, so the
        // two axes are corrected independently.
        QTest::newRow("last place, far right") << 1 << "900000"
                                               << "3000"
                                               << "centre-x,200";
        QTest::newRow("last place, keys missing") << 1 << ""
                                                  << ""
                                                  << "centre";
        QTest::newRow("middle of the screen") << 2 << "1500"
                                              << "3000"
                                              << "centre";
        QTest::newRow("unknown StartPlace") << 5 << ""
                                            << ""
                                            << "unmoved";
    }
    // Stores a start place, starts the program and compares the place of the real window with the
    // one the row expects.
    void placement() {
        QFETCH(int, startPlace);
        QFETCH(QString, xx);
        QFETCH(QString, yy);
        QFETCH(QString, expect);
        TestEnv env;
        registerNumvox();
        setOption("ShowPosition", QString::number(startPlace));
        setOption("Top", QStringLiteral("-1"));
        if (!xx.isEmpty()) {
            setOption("x-x", xx);
            setOption("y-y", yy);
        }
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        const QRect screen = run.calc().screen()->geometry();
        // Adding 1 before halving rounds a half pixel up: an 800 px screen and a 245 px window
        // give 556 / 2 = 278. The checks allow one pixel either way, so the program may round
        // differently.
        const int cx = (screen.width() - run.calc().width() + 1) / 2;
        const int cy = (screen.height() - run.calc().height() + 1) / 2;
        const QPoint at = run.calc().pos();
        if (expect == QLatin1String("centre")) {
            QVERIFY2(qAbs(at.x() - cx) <= 1 && qAbs(at.y() - cy) <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        } else if (expect == QLatin1String("centre-x,200")) {
            QVERIFY(qAbs(at.x() - cx) <= 1);
            QCOMPARE(at.y(), 200);
        } else if (expect == QLatin1String("unmoved")) {
            // No position is compared in this case. The window must lack the on-top hint although
            // Top was stored as -1 above.
            QVERIFY(!(run.calc().windowFlags() & Qt::WindowStaysOnTopHint));
        } else {
            const QStringList p = expect.split(QLatin1Char(','));
            QCOMPARE(at, QPoint(p[0].toInt(), p[1].toInt()));
        }
        run.close();
    }

    // Rows for the placement rule alone, without a window, so the pointer and the screen size can
    // be chosen freely.
    void placementRules_data() {
        QTest::addColumn<int>("startPlace");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expect");
        // a 3660 x 4320 twips window (244 x 288 px) on a 1280 x 1024 px screen
        QTest::newRow("under the pointer") << 0 << QPoint(500, 400) << QPoint(500 - 122, 400 - 67);
        // The place is not pulled back onto the screen: 1279 - 122 = 1157, and a window 244 px
        // wide then reaches past the right edge at 1280.
        QTest::newRow("under the pointer, lower right corner")
            << 0 << QPoint(1279, 1023) << QPoint(1279 - 122, 1023 - 67);
        QTest::newRow("under the pointer, upper left corner") << 0 << QPoint(0, 0) << QPoint(-122, -67);
        // (1280 - 244) / 2 = 518 and (1024 - 288) / 2 = 368; the pointer plays no part.
        QTest::newRow("middle of the screen") << 2 << QPoint(0, 0) << QPoint(518, 368);
    }
    void placementRules() {
        QFETCH(int, startPlace);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expect);
        StartPlaceInput in;
        in.startPlace = startPlace;
        in.width = 3660;
        in.height = 4320;
        // The input mixes units: window and screen sizes are in twips, here pixels times 15, but
        // the pointer and the result are in pixels.
        in.screenWidth = 1280 * 15;
        in.screenHeight = 1024 * 15;
        in.pointer = pointer;
        QCOMPARE(startPlacement(in), std::optional<QPoint>(expect));
        // A start place without a rule gives no point at all, which a caller must tell from the
        // point 0,0.
        in.startPlace = 3;
        QCOMPARE(startPlacement(in), std::nullopt);
    }

    // While the calculator is visible, lamp values 0 and 1 light the chosen key and 2 leaves it
    // dark. The other lock key stays dark in every row.
    void lockKeyLightAtTheFirstShow_data() {
        QTest::addColumn<int>("hotKey");
        QTest::addColumn<int>("lamp");
        QTest::addColumn<bool>("numLight");
        QTest::addColumn<bool>("scrollLight");
        QTest::addColumn<bool>("polled");
        QTest::newRow("Num Lock, lamp 0") << 1 << 0 << true << false << true;
        QTest::newRow("Num Lock, lamp 1") << 1 << 1 << true << false << true;
        QTest::newRow("Num Lock, lamp 2") << 1 << 2 << false << false << true;
        QTest::newRow("Scroll Lock, lamp 0") << 2 << 0 << false << true << true;
        QTest::newRow("no hot key") << 0 << 0 << false << false << false;
    }
    void lockKeyLightAtTheFirstShow() {
        QFETCH(int, hotKey);
        QFETCH(int, lamp);
        QFETCH(bool, numLight);
        QFETCH(bool, scrollLight);
        QFETCH(bool, polled);
        TestEnv env;
        registerNumvox();
        setOption("HotKey", QString::number(hotKey));
        setOption("HotKeyActive", QString::number(lamp));
        // Declared before the Run because the context keeps a pointer to it, so it has to live
        // longer.
        testing_support::FakeKeyboard keyboard;
        Run run(env);
        // Must be set between construction and start(), since the first show already switches the
        // light.
        run.ctx.keyboard = &keyboard;
        QCOMPARE(run.start(), StartResult::Running);
        // 144 and 145 are the Windows virtual key codes of Num Lock and Scroll Lock.
        QCOMPARE(keyboard.light(144), numLight);
        QCOMPARE(keyboard.light(145), scrollLight);
        QCOMPARE(run.calc().tmrHotKey()->isActive(), polled);
        // With no hot key the keyboard must be left alone; writing even the state it already has
        // would fail here.
        if (!polled) QCOMPARE(keyboard.writes, 0);
        // A close that only hides (the cash window is shown) gives the hidden calculator's light.
        run.ctx.flags.CashShown = true;
        run.close();
        // Once hidden, Num Lock stays lit for lamp 1 alone. Lamp 0 was lit at the show and goes
        // dark now; lamp 2 was dark and remains so.
        QCOMPARE(keyboard.light(144), hotKey == 1 && lamp == 1);
        // With the flag cleared, the second close() really ends the program instead of hiding the
        // window again.
        run.ctx.flags.CashShown = false;
        run.close();
    }

    // Follows both steps of an end with two windows: closing the calculator hides it, and closing
    // the cash window afterwards shuts the program down.
    void closeWhileCashShownOnlyHidesThenCashEndsTheProgram() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        CCash& cash = *run.ctx.forms.cash;
        cash.show();
        // The flag is set by hand next to show(); it is what makes close() hide the calculator.
        run.ctx.flags.CashShown = true;
        run.close();
        QVERIFY(!run.calc().isVisible());
        QCOMPARE(run.ended->count(), 0);
        // Hiding is no exit, so no settings are written yet and the shared object stays alive.
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("<missing>"));
        QVERIFY(run.ctx.vemt.isCreated());

        // The cash window's closing, with the calculator hidden, ends the program once; the
        // shut-down writes the cash window's state with its own.
        cash.control<QLineEdit>(cash::CashId::txt, 3)->setText(QStringLiteral("7"));
        run.ctx.flags.CashShown = false;
        cash.close();
        QCOMPARE(run.ended->count(), 1);
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("2"));
        // Row 3 is stored under the two-digit key 03.
        QCOMPARE(iniValue(env, "Cash", "03"), QStringLiteral("7"));
        QVERIFY(!run.ctx.vemt.isCreated());
    }

    // The stored place must be the one the window returns to, not whatever place it reports while
    // minimized.
    void closeWhileMinimizedStoresTheNormalPlace() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        run.calc().move(120, 80);
        run.calc().showMinimized();
        run.close();
        // 120 px * 15 = 1800 twips, and 80 px * 15 = 1200 for y-y below.
        QCOMPARE(optionsValue("x-x"), QStringLiteral("1800"));
        QCOMPARE(optionsValue("y-y"), QStringLiteral("1200"));
    }

    void decimalSeparatorOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("en_US") << "en_US"
                               << ".";
        QTest::newRow("de_DE") << "de_DE"
                               << ",";
        // The locale writes 0 with its own zero digit, which is no separator.
        QTest::newRow("ar_EG") << "ar_EG" << QString(QChar(0x066B));
    }
    void decimalSeparatorOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        TestEnv env;
        registerNumvox();
        // Has to precede start(), during which the separator is taken from the default locale.
        QLocale::setDefault(QLocale(locale));
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        const QString sep = QString(run.calc().calcState().DecimalSep);
        // Restored before the comparison, because a failed QCOMPARE leaves the function and later
        // tests would inherit this locale. The separator is copied first for the same reason.
        QLocale::setDefault(QLocale::system());
        QCOMPARE(sep, separator);
        run.close();
    }

    // An ending session cannot stop at hiding the calculator, as close() does while the cash
    // window is shown: it has to write and end at once.
    void sessionEndWritesOnceEvenWithTheCashWindowShown() {
        TestEnv env;
        registerNumvox();
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        run.ctx.forms.cash->show();
        run.ctx.flags.CashShown = true;
        // Must exist before the signal is raised; by default SIGTERM would kill the test process.
        SessionEnd sessionEnd(run.calc());
        ::raise(SIGTERM);
        // Keeps the event loop running while it waits, so the end need not have happened by the
        // time raise() returns.
        QTRY_COMPARE(run.ended->count(), 1);
        QCOMPARE(optionsValue("Razryadnost"), QStringLiteral("2"));
        // The program has already ended here. Another session end and another close must both be
        // harmless, and the count stays at 1.
        run.calc().endSession();
        run.close();
        QCOMPARE(run.ended->count(), 1);
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
