// The memory registers in the real window: TL.INI across a restart, the memory display,
// recall into a pending operation, the copies, the selectors and the menus.
#include "platform/profile/profile.h"
#include "test_clipboard_fixture.h"

#include <QAction>
#include <QMenu>

#include <cfloat>

// One fixture serves the whole class, while init() and cleanup() give each test its own window and
// an empty TL.INI. A test that closes the window midway has to open it again before it ends,
// because cleanup() closes it.
class TestMemoryWindow : public QObject {
    Q_OBJECT
    CalcWindowFixture f;

    QString stored(int n) const {
        // The fallback text "missing" keeps an absent entry apart from a stored "0".
        return platform::profileRead(f.iniPath(), QStringLiteral("Memo"), QStringLiteral("Memo%1").arg(n),
                                     QStringLiteral("missing"));
    }

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(f.setUp());
    }
    void init() {
        // The file goes before the window opens, because the registers are read from it at that
        // point.
        QFile::remove(f.iniPath());
        f.open();
    }
    void cleanup() {
        f.close();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Done when: the registers survive a restart of the window.
    void registersSurviveARestart() {
        f.calc->memoryAdd(1234.5);
        f.calc->memorySelect(2);
        f.calc->memorySubtract(0.25);
        f.calc->memorySelect(4);
        // The largest whole number that Add accepts, as its result has to stay below 1e12.
        f.calc->memoryAdd(999999999999.0);
        f.calc->memorySave();
        // The file holds the plain value, without grouping or padded decimals, while the memory
        // display further down shows the same register as 1,234.50.
        QCOMPARE(stored(1), QStringLiteral("1234.5"));
        QCOMPARE(stored(2), QStringLiteral("-0.25"));
        QCOMPARE(stored(3), QStringLiteral("0"));
        QCOMPARE(stored(4), QStringLiteral("999999999999"));
        f.close();

        f.open();
        const MemoryBank& m = f.ctx->memory;
        QCOMPARE(m.MemoValues, (std::array<double, 4>{1234.5, -0.25, 0, 999999999999.0}));
        // Register 4 was selected before the restart, but the new window shows the value of
        // register 1.
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("1,234.50"));
    }

    // The end of the session (logout, SIGTERM) writes the registers like a close does.
    void sessionEndWritesTheRegisters() {
        f.calc->memorySelect(3);
        f.calc->memoryAdd(12.5);
        // memorySave() is not called here: endSession() itself has to write the registers and the
        // selected number.
        f.calc->endSession();
        QVERIFY(f.calc->isShuttingDown());
        QCOMPARE(stored(3), QStringLiteral("12.5"));
        QCOMPARE(platform::profileRead(f.iniPath(), QStringLiteral("Memo"), QStringLiteral("Choice"), {}),
                 QStringLiteral("3"));
    }

    // Written under a decimal comma, read under a decimal point: the values stay.
    void registersReadUnderTheOtherSeparator() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        f.calc->memoryAdd(1234.5);
        f.calc->memorySave();
        QCOMPARE(stored(1), QStringLiteral("1234,5"));
        f.close();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        f.open();
        // The file now says "1234,5" while the point is the decimal sign. Taking the comma for
        // grouping would give 12345.
        QCOMPARE(f.ctx->memory.value(1), 1234.5);
    }

    void loadRoundsAndSkipsBadValues() {
        // The window from init() is closed before the file is prepared, since the values are
        // picked up when a window opens.
        f.close();
        for (const auto& [key, value] :
             {std::pair{"Memo1", "2.5"}, {"Memo2", "1E999"}, {"Memo3", "-7.125"}, {"Memo4", "1E+3"}})
            QVERIFY(platform::profileWrite(f.iniPath(), QStringLiteral("Memo"), QString::fromLatin1(key),
                                           QString::fromLatin1(value)));
        f.open(0);
        // The argument of open() sets the decimal places used for rounding on load. At 0 places
        // 2.5 goes to the even 2 and -7.125 to -7; 1E999 does not fit a double and leaves the
        // register at 0.
        QCOMPARE(f.ctx->memory.MemoValues, (std::array<double, 4>{2, 0, -7, 1000}));
        f.close();
        f.open(2);
        // The file still holds the unrounded texts, so the run with 0 places must not have written
        // its values back. At 2 places -7.125 is a tie and goes to the even digit, giving -7.12.
        QCOMPARE(f.ctx->memory.MemoValues, (std::array<double, 4>{2.5, 0, -7.12, 1000}));
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("2.50"));
        // What is saved back is what was read: no "Inf" ever reaches the file.
        f.calc->memorySave();
        QCOMPARE(stored(2), QStringLiteral("0"));
    }

    // A stored register reads back as itself, also the largest double (whose 15 digits
    // would round past it), run after run.
    void largestRegisterSurvivesRestarts() {
        f.close();
        const QString largest = QStringLiteral("1.7976931348623157E+308");
        QVERIFY(
            platform::profileWrite(f.iniPath(), QStringLiteral("Memo"), QStringLiteral("Memo2"), largest));
        // The second run reads what the first one saved, so a text that drifted a little on each
        // save would be caught.
        for (int run = 0; run < 2; ++run) {
            f.open();
            // Compared with == because QCOMPARE would accept a neighbouring double. The value is
            // far above 1e12, so the limit on memory operations does not apply to loading, and
            // rounding on load must leave it unchanged.
            QVERIFY(f.ctx->memory.value(2) == DBL_MAX);
            f.calc->memorySave();
            QCOMPARE(stored(2), largest);
            QCOMPARE(stored(1), QStringLiteral("0"));
            f.close();
        }
        // Leaves a window open for cleanup() to close.
        f.open();
    }

    // After 7, + and a recall of 5, = gives 12; the memory keeps its value.
    void recallCompletesAPendingOperation() {
        f.calc->memoryAdd(5);
        // Key codes: 55 is the digit 7, 107 the plus key; the 13 sent further down acts as =.
        f.press({55, 107});
        // The recalled 5 takes the place of a typed second operand. The pending 7 + stays alive,
        // so = gives 12.
        f.calc->memoryRecall(f.calc->panelMemoNumber());
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("5.00"));
        f.press({13});
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("12.00"));
        QCOMPARE(f.ctx->memory.value(1), 5.0);
    }

    void memoryDisplayAndItsToolTip() {
        f.calc->memoryAdd(21);
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("21.00"));
        QCOMPARE(f.calc->panelMemo()->toolTip(), f.ctx->vemt.Vemt(21.0, f.ctx->settings));
        // refused: the display stays
        f.calc->memoryMultiply(1e11);
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("21.00"));
        f.calc->memoryClear();
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("0.00"));
        QCOMPARE(f.ctx->memory.value(1), 0.0);
    }

    void memoryDisplayEvents() {
        f.calc->memoryAdd(42);
        // A double click on the memory display recalls its value into the main display.
        QTest::mouseDClick(f.calc->panelMemo(), Qt::LeftButton);
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("42.00"));
        // a pointer move over it rests every key
        f.ctx->keys.KeyEffectId = 15;
        QTest::mouseMove(f.calc->panelMemo(), QPoint(5, 5));
        QTest::mouseMove(f.calc->panelMemo(), QPoint(8, 6));
        QCOMPARE(f.ctx->keys.KeyEffectId, 0);
        // The menu opens on the release of the right button; no press is sent. It is hidden again
        // so that the popup does not stay open into the next test.
        QTest::mouseRelease(f.calc->panelMemo(), Qt::RightButton);
        QVERIFY(f.calc->control<QMenu>("mnuMemo")->isVisible());
        f.calc->control<QMenu>("mnuMemo")->hide();
    }

    void memoryCopies() {
        AppSettings& s = f.ctx->settings;
        s.DecimalPlaces = FloatPlaces;
        f.calc->memoryAdd(1234.5);
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("1234.5"));
        f.calc->control<QAction>("mnuMemoCopyAsNumber")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("1,234.5")); // grouped, unlike the display's copy
        s.DecimalPlaces = 2;
        // The setting was changed directly, so the memory display has to be rewritten before its
        // text can be copied in the new form.
        f.calc->memoryShow();
        f.calc->control<QAction>("mnuMemoCopyAsNumber")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("1234.50"));
        s.NumberSystemFormat = QStringLiteral("0");
        s.NumberPrefix = QStringLiteral("N=");
        f.calc->control<QAction>("mnuMemoCopyAsNumber")->trigger();
        // The same register now comes out grouped and with the prefix; at 2 places before this
        // change the copy was plain 1234.50. The currency copy below does not take the N= prefix.
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("N=1,234.50"));
        f.calc->control<QAction>("mnuMemoCopyAsCurrency")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("$1,234.50"));
        s.WordsCopyFormat = 2;
        f.calc->control<QAction>("mnuMemoCopyAsText")->trigger();
        QCOMPARE(CalcWindowFixture::clip(),
                 QStringLiteral("1,234.50 (") + f.ctx->vemt.Vemt(1234.5, s) + QStringLiteral(")"));
    }

    void selectingARegister() {
        MemoryBank& m = f.ctx->memory;
        // Four different values, so the number on the display tells which register is selected.
        m.MemoValues = {1, 2, 3, 4};
        f.calc->control<QAction>("mnuMemoReg4")->trigger();
        QCOMPARE(m.MemoChoice, std::int16_t(4));
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("4.00"));
        QCOMPARE(f.calc->key(KeyId::picM4)->shownState(), 3);
        f.calc->memorySelectByKeyboard(3);
        QCOMPARE(m.MemoChoice, std::int16_t(3));
        // The keyboard route shows the selector as selected with hover (4), while the menu route
        // above leaves it selected at rest (3).
        QCOMPARE(f.calc->key(KeyId::picM3)->shownState(), 4);
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("3.00"));
        f.calc->memorySelect(2);
        QCOMPARE(f.ctx->keys.KeyEffectId, 12);
        QCOMPARE(f.calc->panelMemo()->text(), QStringLiteral("2.00"));
        // operations and clear act on the selected register only
        f.calc->memoryAdd(10);
        f.calc->control<QAction>("mnuMemoClear")->trigger();
        QCOMPARE(m.MemoValues, (std::array<double, 4>{1, 0, 3, 4}));
    }

    // Releasing outside a selector still selects; outside a memory key it does nothing.
    void selectorAndMemoryKeyReleases() {
        f.calc->defaultLoadSkin();
        // The 8 on the main display is the operand that the M+ key takes further down.
        f.calc->takeNumber(8);
        PictureKey* m2 = f.calc->key(KeyId::picM2);
        QTest::mousePress(m2, Qt::LeftButton, {}, m2->rect().center());
        // The release falls 30 pixels beyond the corner, clearly outside the key. The selector has
        // already done its work by then.
        QTest::mouseRelease(m2, Qt::LeftButton, {}, m2->rect().bottomRight() + QPoint(30, 30));
        QCOMPARE(f.ctx->memory.MemoChoice, std::int16_t(2));
        PictureKey* plus = f.calc->key(KeyId::picMemoPlus);
        QTest::mousePress(plus, Qt::LeftButton, {}, plus->rect().center());
        QTest::mouseRelease(plus, Qt::LeftButton, {}, plus->rect().bottomRight() + QPoint(30, 30));
        // Register 2 is still 0, because a memory key needs the release inside it. The second
        // click stays inside and adds the 8 to register 2, selected just before.
        QCOMPARE(f.ctx->memory.value(2), 0.0);
        QTest::mousePress(plus, Qt::LeftButton, {}, plus->rect().center());
        QTest::mouseRelease(plus, Qt::LeftButton, {}, plus->rect().center());
        QCOMPARE(f.ctx->memory.value(2), 8.0);
    }

    void operationsFromTheMenus() {
        f.ctx->settings.DecimalPlaces = 0;
        // This puts a number line "2" on the tape, which the list menu operations need as their
        // operand.
        f.press({50, 107}); // 2 +
        f.calc->takeNumber(2.5);
        f.calc->control<QAction>("mnuMemoOperationPlus")->trigger(); // the display shows 2 (2.5 half to even)
        QCOMPARE(f.ctx->memory.value(1), 2.0);
        Tape& t = f.calc->tape();
        // Each number line is selected in turn, so the last one stays selected when the loop ends.
        for (int i = 0; i < t.count(); ++i)
            if (t.kind(i) == TapeLineKind::Number) t.select(i);
        QCOMPARE(f.calc->selectedTapeNumber(), QStringLiteral("2"));
        // The operand is the selected tape line, not the display: 2 * 2 = 4, then 4 - 2 = 2, then
        // 2 / 2 = 1.
        f.calc->control<QAction>("mnuListMemoOperationUm")->trigger();
        QCOMPARE(f.ctx->memory.value(1), 4.0);
        f.calc->control<QAction>("mnuListMemoOperationMinus")->trigger();
        QCOMPARE(f.ctx->memory.value(1), 2.0);
        f.calc->control<QAction>("mnuListMemoOperationDel")->trigger();
        QCOMPARE(f.ctx->memory.value(1), 1.0);
    }
};

QTEST_MAIN(TestMemoryWindow)
#include "test_memory_window.moc"
