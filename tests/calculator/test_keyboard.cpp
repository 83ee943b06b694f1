// The keyboard map on the real window, offscreen: Qt key events in, the calculator's
// state and pictures out.
#include "window_fixture.h"

#include "calculator/calc_state.h"
#include "calculator/tape.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace {

// The event is delivered synchronously, so its effect can be checked on the next line. Its text is
// empty, which means the window must work from the key and the modifiers alone. The event lives on
// the stack, as sendEvent does not take ownership.
void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false) {
    QKeyEvent e(QEvent::KeyPress, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(w, &e);
}

void release(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false) {
    QKeyEvent e(QEvent::KeyRelease, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(w, &e);
}

// A full stroke. The pressed picture outlives the release until the key-release timer fires, so
// tests can still look for it after this call.
void type(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    press(w, key, mods);
    release(w, key, mods);
}

// Accepts the characters 0 to 9 only, as the key is computed from the distance to '0': '7' gives
// Qt::Key_7. No modifier is set, so these are main-row digits.
void typeDigits(QWidget* w, const char* digits) {
    for (const char* c = digits; *c; ++c)
        type(w, Qt::Key(Qt::Key_0 + (*c - '0')));
}

} // namespace

// Each test opens its own window. In the checks a shownState of 3 is a pressed key, 1 a key at
// rest and 4 the chosen memory register.
class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    // A digit must be typed whatever single modifier is held. Alt+5 is the telling row, because
    // Alt with a main-row 2 chooses a memory register instead.
    void modifiedDigitsType_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+5") << int(Qt::ControlModifier);
        QTest::newRow("Alt+5") << int(Qt::AltModifier);
        QTest::newRow("Shift+5") << int(Qt::ShiftModifier);
        QTest::newRow("keypad 5") << int(Qt::KeypadModifier);
    }
    void modifiedDigitsType() {
        QFETCH(int, modifiers);
        WindowFixture f;
        type(f.calc.get(), Qt::Key_5, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.calc->panelNumber(), 5.0);
        QCOMPARE(f.calc->key(KeyId::k5)->shownState(), 3);
        // The key was already released, yet it still counts as held and its picture is still
        // pressed. The running timer is what ends both.
        QVERIFY(f.ctx.keys.KeyHeld);
        QVERIFY(f.calc->tmrKeySleep()->isActive());
    }

    // The clipboard is given a known text first, so that a copy made by mistake would show. The
    // combination has no command, but the stroke is still recorded as a held key.
    void ctrlShiftCDoesNothing() {
        WindowFixture f;
        typeDigits(f.calc.get(), "42");
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        type(f.calc.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        QCOMPARE(f.calc->panelNumber(), 42.0);
        QVERIFY(f.ctx.keys.KeyHeld);
    }

    void equalsFromBothKeyboards_data() {
        QTest::addColumn<int>("equalsKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("main-row =") << int(Qt::Key_Equal) << 0;
        // Qt reports Shift with the = key as Key_Plus. Without the keypad modifier this must mean
        // equals and not add.
        QTest::newRow("Shift+= is = too") << int(Qt::Key_Plus) << int(Qt::ShiftModifier);
        QTest::newRow("main Enter") << int(Qt::Key_Return) << 0;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void equalsFromBothKeyboards() {
        QFETCH(int, equalsKey);
        QFETCH(int, modifiers);
        WindowFixture f;
        Calc* c = f.calc.get();
        type(c, Qt::Key_7, Qt::KeypadModifier);
        type(c, Qt::Key_Plus, Qt::KeypadModifier); // grey + is the only add key
        typeDigits(c, "5");
        type(c, Qt::Key(equalsKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c->key(KeyId::krav)->shownState(), 3);
        // Only the start of the text is compared, so the test does not depend on the number of
        // decimal places. The sum is 7+5=12.
        QVERIFY2(c->panel()->text().startsWith(QStringLiteral("12")), qPrintable(c->panel()->text()));
    }

    // Mixes keys of both keyboards in one chain, completed from left to right: 6*7=42, 42-2=40,
    // 40/2=20.
    void keypadOperators() {
        WindowFixture f;
        Calc* c = f.calc.get();
        type(c, Qt::Key_6, Qt::KeypadModifier);
        type(c, Qt::Key_Asterisk, Qt::KeypadModifier);
        QCOMPARE(c->key(KeyId::kum)->shownState(), 3);
        type(c, Qt::Key_7, Qt::KeypadModifier);
        type(c, Qt::Key_Minus); // the main keyboard's minus
        QCOMPARE(c->key(KeyId::kmin)->shownState(), 3);
        type(c, Qt::Key_2, Qt::KeypadModifier);
        type(c, Qt::Key_Slash);
        QCOMPARE(c->key(KeyId::kdel)->shownState(), 3);
        type(c, Qt::Key_2);
        type(c, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(c->panel()->text().startsWith(QStringLiteral("20")),
                 qPrintable(c->panel()->text())); // (42-2)/2
        // the decimal point of both keyboards, backspace and delete
        type(c, Qt::Key_Escape);
        // The entry was cleared by Escape. Typing 1.25 and erasing one digit has to leave 1.2,
        // which also proves that the keypad point was taken.
        typeDigits(c, "1");
        type(c, Qt::Key_Period, Qt::KeypadModifier);
        typeDigits(c, "25");
        type(c, Qt::Key_Backspace);
        QCOMPARE(c->panelNumber(), 1.2);
        type(c, Qt::Key_Escape);
        typeDigits(c, "123");
        type(c, Qt::Key_Delete, Qt::ControlModifier); // Ctrl+Delete erases too
        QCOMPARE(c->panelNumber(), 12.0);
        // Erases one more digit, from 12 to 1. Backspace and the forms of Delete used here share
        // the key Kud, so its picture is checked once at the end.
        type(c, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(c->panelNumber(), 1.0);
        QCOMPARE(c->key(KeyId::Kud)->shownState(), 3);
    }

    // Shifted digits reach the window as the symbol printed above them, here *, ^ and &, and must
    // still run the function of the digit key.
    void unaryRowsCompleteFirst() {
        WindowFixture f;
        Calc* c = f.calc.get();
        typeDigits(c, "4");
        type(c, Qt::Key_Asterisk, Qt::ShiftModifier); // Shift+8: = then 1/x
        QCOMPARE(c->key(KeyId::K1x)->shownState(), 3);
        // 1/4 is 0.25, so the display has to start with 0.
        QVERIFY2(c->panel()->text().startsWith(QStringLiteral("0")), qPrintable(c->panel()->text()));
        type(c, Qt::Key_Escape);
        typeDigits(c, "3");
        type(c, Qt::Key_AsciiCircum, Qt::ShiftModifier); // Shift+6: square
        QVERIFY2(c->panel()->text().startsWith(QStringLiteral("9")), qPrintable(c->panel()->text()));
        // Works on the result of the step before: the square of 3 is 9, and its root is 3 again.
        type(c, Qt::Key_Ampersand, Qt::ShiftModifier); // Shift+7: square root
        QVERIFY2(c->panel()->text().startsWith(QStringLiteral("3")), qPrintable(c->panel()->text()));
        QCOMPARE(c->key(KeyId::Ksqr)->shownState(), 3);
    }

    // The press only shows the key as pressed. The window is minimized when Z is released while
    // Ctrl is still down, and the picture then returns to rest at once, without the timer.
    void ctrlZMinimizesOnRelease() {
        WindowFixture f;
        Calc* c = f.calc.get();
        press(c, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(c->key(KeyId::picMinim)->shownState(), 3);
        QVERIFY(!c->isMinimized());
        release(c, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(c->isMinimized());
        QCOMPARE(c->key(KeyId::picMinim)->shownState(), 1);
        // The window has to be open again, or the second half could not show that it stays open.
        c->showNormal();
        // Ctrl let go first: nothing is minimized, the key rests with the key-release timer
        press(c, Qt::Key_Z, Qt::ControlModifier);
        release(c, Qt::Key_Control, Qt::ControlModifier);
        release(c, Qt::Key_Z);
        QVERIFY(!c->isMinimized());
        QCOMPARE(c->key(KeyId::picMinim)->shownState(), 3);
        // Waits in the event loop until the timer has fired. A plain comparison would run too
        // early and still see the pressed picture.
        QTRY_COMPARE(c->key(KeyId::picMinim)->shownState(), 1);
        QVERIFY(!f.ctx.keys.KeyHeld);
    }

    // A held key repeats its command on every press, but only the real release may start the
    // timer. If a repeated release started it, the picture would flicker while the key is down.
    void autoRepeatRunsEveryPressAndReleasesOnce() {
        WindowFixture f;
        Calc* c = f.calc.get();
        press(c, Qt::Key_Left);
        for (int i = 0; i < 3; ++i) {
            // the X server's repeat comes as release and press pairs marked as repeats
            release(c, Qt::Key_Left, Qt::NoModifier, true);
            QVERIFY(!c->tmrKeySleep()->isActive());
            press(c, Qt::Key_Left, Qt::NoModifier, true);
            QCOMPARE(c->key(KeyId::picUndo)->shownState(), 3);
        }
        release(c, Qt::Key_Left);
        QVERIFY(c->tmrKeySleep()->isActive());
    }

    void windowRows() {
        WindowFixture f;
        Calc* c = f.calc.get();
        type(c, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(f.ctx.settings.BigView, std::int16_t(1));
        type(c, Qt::Key_T, Qt::ControlModifier);
        // The setting uses -1 for on. Ctrl+Alt+T below must leave it unchanged, since a modifier
        // too many is a different combination.
        QCOMPARE(f.ctx.settings.AlwaysOnTop, -1);
        type(c, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier); // no row for Ctrl+Alt
        QCOMPARE(f.ctx.settings.AlwaysOnTop, -1);
        // Moves the window away from the corner of the screen, so that a menu opened at the
        // screen's origin would fail the position check.
        c->move(120, 80);
        type(c, Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(c->control<QMenu>("mnuForm")->isVisible());
        // The menu may be a few pixels off the window's top left corner: the horizontal and
        // vertical distances together must not exceed 6.
        QVERIFY((c->control<QMenu>("mnuForm")->pos() - c->mapToGlobal(QPoint(0, 0))).manhattanLength() <= 6);
        // The window is in its normal state, so it can be minimized but there is nothing to
        // restore.
        QVERIFY(c->control<QAction>("mnuMinimized")->isEnabled());
        QVERIFY(!c->control<QAction>("mnuRestore")->isEnabled());
        c->control<QMenu>("mnuForm")->hide();
        type(c, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(f.ctx.flags.CashShown);
        type(c, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!f.ctx.flags.CashShown);
    }

    // With at most one line on the tape there is no number to take. Ctrl+Enter must then change
    // nothing, and above all must not act as =, which would show in the picture of that key.
    void takeTapeNumberNeedsTwoLines() {
        WindowFixture f;
        Calc* c = f.calc.get();
        typeDigits(c, "8");
        const int lines = c->tape().count();
        QVERIFY(lines <= 1);
        type(c, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(c->panelNumber(), 8.0); // Ctrl+Enter is not =
        QCOMPARE(c->key(KeyId::krav)->shownState(), 1);
        QCOMPARE(c->tape().count(), lines);
    }

    // The main-row 2 and the keypad 2 differ under Alt: the first chooses a register, the second
    // types a digit. The rest of the test relies on register 2 being chosen and on 2 being
    // displayed.
    void memoryRows() {
        WindowFixture f;
        Calc* c = f.calc.get();
        type(c, Qt::Key_2, Qt::AltModifier); // main row: choose register 2
        QCOMPARE(f.ctx.memory.MemoChoice, std::int16_t(2));
        QCOMPARE(c->key(KeyId::picM2)->shownState(), 4);
        type(c, Qt::Key_2, Qt::AltModifier | Qt::KeypadModifier); // keypad: types 2
        QCOMPARE(c->panelNumber(), 2.0);
        // held Alt and grey +: once per repeat, the key stays lit as M+
        press(c, Qt::Key_Plus, Qt::AltModifier | Qt::KeypadModifier);
        press(c, Qt::Key_Plus, Qt::AltModifier | Qt::KeypadModifier, true);
        // The first press and its repeat each add the displayed 2, so an empty register reaches 4.
        QCOMPARE(f.ctx.memory.value(2), 4.0);
        QCOMPARE(f.ctx.keys.KeyEffectId, keyEffectId(KeyId::picMemoPlus));
        QCOMPARE(c->key(KeyId::picMemoPlus)->shownState(), 3);
        release(c, Qt::Key_Plus, Qt::AltModifier | Qt::KeypadModifier);
        type(c, Qt::Key_Delete, Qt::AltModifier);
        // The register is emptied, while the number on the display stays as it was.
        QCOMPARE(f.ctx.memory.value(2), 0.0);
        QCOMPARE(c->panelNumber(), 2.0); // Alt+Delete does not erase a digit
    }

    void f1OpensHelp() {
        WindowFixture f;
        type(f.calc.get(), Qt::Key_F1);
        // The fixture's shell records what the window asks to open, so the count shows that one
        // key stroke opened help once.
        QCOMPARE(f.shell.opened.size(), size_t(1));
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
