// The keyboard map without a window: Qt key events as virtual-key codes, and the row
// that a code and a modifier state pick.
#include "calculator/key_map.h"
#include "calculator/key_table.h"

#include <QtTest>

// Lets a Command be stored in a QVariant, which the test tables need for a column of this type.
Q_DECLARE_METATYPE(Command)

class KeyboardMapTest : public QObject {
    Q_OBJECT
  private slots:
    // A scan code of 0 means that the place of the key is unknown, so the Qt key and the modifiers
    // decide alone. The expected values are Windows virtual-key codes, where main-row digits start
    // at 48 and keypad digits at 96: keypad 5 is 96+5=101.
    void virtualKey_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<int>("vk");
        // Plain ints, so that they go into the int column without a cast in every row.
        const int kp = Qt::KeypadModifier, sh = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("main-row 5") << int(Qt::Key_5) << 0 << 0 << 53;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << kp << 0 << 101;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << kp << 0 << 96;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << kp << 0 << 106;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << 0 << 107;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << kp << 0 << 109;
        QTest::newRow("keypad point") << int(Qt::Key_Period) << kp << 0 << 110;
        // Some locales print a comma on the keypad's decimal key. It has to give the same code as
        // the point, or no fraction could be typed there.
        QTest::newRow("keypad comma (locale point)") << int(Qt::Key_Comma) << kp << 0 << 110;
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << kp << 0 << 111;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << 0 << 13;
        QTest::newRow("keypad End, Num Lock off") << int(Qt::Key_End) << kp << 0 << 35;
        QTest::newRow("main Enter") << int(Qt::Key_Return) << 0 << 0 << 13;
        QTest::newRow("main =") << int(Qt::Key_Equal) << 0 << 0 << 187;
        // The shifted symbol is traced back to its key: + with Shift gives the code of =, and
        // below * and & give the codes of 8 and 7.
        QTest::newRow("Shift+= gives + of the = key") << int(Qt::Key_Plus) << sh << 0 << 187;
        QTest::newRow("main -") << int(Qt::Key_Minus) << 0 << 0 << 189;
        QTest::newRow("main .") << int(Qt::Key_Period) << 0 << 0 << 190;
        QTest::newRow("main /") << int(Qt::Key_Slash) << 0 << 0 << 191;
        QTest::newRow("main backslash") << int(Qt::Key_Backslash) << 0 << 0 << 220;
        QTest::newRow("Shift+8 is 8 (US *)") << int(Qt::Key_Asterisk) << sh << 0 << 56;
        QTest::newRow("Shift+7 is 7 (US &)") << int(Qt::Key_Ampersand) << sh << 0 << 55;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << 0 << 67;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 0 << 8;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 0 << 46;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 0 << 27;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0 << 32;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 0 << 36;
        QTest::newRow("F4") << int(Qt::Key_F4) << 0 << 0 << 115;
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0 << 0 << 144;
        // With the XKB keycode the main block goes by place, whatever the layout gives.
        QTest::newRow("German Shift+7 (/) by place") << int(Qt::Key_Slash) << sh << 16 << 55;
        // 0x421 is the Cyrillic letter that looks like C. Its value says nothing about the key, so
        // place 54 decides and Ctrl+C works in a Russian layout.
        QTest::newRow("Russian С by place is C") << 0x421 << ctrl << 54 << 67;
        QTest::newRow("main = by place") << int(Qt::Key_Plus) << sh << 21 << 187;
        // 103 is 96+7, the same code the keypad 7 gets without a place.
        QTest::newRow("keypad ignores the place") << int(Qt::Key_7) << kp << 79 << 103;
        QTest::newRow("comma is no key of the map") << int(Qt::Key_Comma) << 0 << 59 << 188;
        // Here the symbol wins over the place: a key that prints - must subtract, even though the
        // same place in a US layout is the / with code 191.
        QTest::newRow("German - at the US / place") << int(Qt::Key_Minus) << 0 << 61 << 189;
        QTest::newRow("German Shift+- (_)") << int(Qt::Key_Underscore) << sh << 61 << 189;
        QTest::newRow("German + at the US ] place") << int(Qt::Key_Plus) << 0 << 35 << 187;
        // Neither the symbol nor the place gives a code here, so the result is 0, the same as for
        // an unknown key.
        QTest::newRow("German ß is no key of the map") << int(Qt::Key_ssharp) << 0 << 20 << 0;
        QTest::newRow("Russian ю by place is the point") << 0x44e << 0 << 60 << 190;
        QTest::newRow("unknown key") << int(Qt::Key_VolumeUp) << 0 << 0 << 0;
    }
    void virtualKey() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, scanCode);
        QFETCH(int, vk);
        QCOMPARE(keymap::virtualKey(qtKey, Qt::KeyboardModifiers(modifiers), quint32(scanCode)), vk);
    }

    // Shift counts 1, Ctrl 2 and Alt 4, and the values add up: Ctrl with Shift is 3. The keypad
    // and Meta flags add nothing.
    void modifierState() {
        QCOMPARE(keymap::modifierState(Qt::ShiftModifier | Qt::KeypadModifier), 1);
        QCOMPARE(keymap::modifierState(Qt::ControlModifier | Qt::ShiftModifier), 3);
        QCOMPARE(keymap::modifierState(Qt::AltModifier | Qt::MetaModifier), 4);
    }

    // The shift column is the sum explained in modifierState. A state of 3 does not fall back to
    // the row for 2, which is why Ctrl+Shift+C runs nothing although Ctrl+C copies.
    void rows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::addColumn<Command>("command");
        QTest::newRow("Ctrl+Shift+C: no row") << 67 << 3 << Command::None;
        QTest::newRow("Ctrl+C") << 67 << 2 << Command::CopyNumber;
        QTest::newRow("Alt+C") << 67 << 4 << Command::CopyWords;
        QTest::newRow("C alone") << 67 << 0 << Command::None;
        QTest::newRow("Ctrl+5 types") << 53 << 2 << Command::Engine;
        QTest::newRow("Alt+5 types") << 53 << 4 << Command::Engine;
        QTest::newRow("Shift+5 types") << 53 << 1 << Command::Engine;
        // The code alone separates the two keys: 50 is the main-row 2 and 98 the keypad 2, so the
        // keypad still types with Alt held.
        QTest::newRow("Alt+2 chooses a register") << 50 << 4 << Command::MemorySelect;
        QTest::newRow("Alt+keypad 2 types") << 98 << 4 << Command::Engine;
        QTest::newRow("Alt+grey +") << 107 << 4 << Command::MemoryAdd;
        QTest::newRow("Ctrl+grey -") << 109 << 2 << Command::ChangeSign;
        QTest::newRow("Shift+grey +") << 107 << 1 << Command::Engine;
        QTest::newRow("Alt+Delete") << 46 << 4 << Command::MemoryClear;
        // Delete empties a register only with Alt; with Ctrl it goes to the engine like Delete
        // alone.
        QTest::newRow("Ctrl+Delete erases") << 46 << 2 << Command::Engine;
        QTest::newRow("Alt+Enter") << 13 << 4 << Command::MemoryRecall;
        // Enter and = share this command under Ctrl, and both act as plain equals under Shift.
        QTest::newRow("Ctrl+Enter") << 13 << 2 << Command::TakeTapeNumber;
        QTest::newRow("Ctrl+=") << 187 << 2 << Command::TakeTapeNumber;
        QTest::newRow("Shift+Enter is =") << 13 << 1 << Command::Engine;
        QTest::newRow("Shift+=") << 187 << 1 << Command::Engine;
        QTest::newRow("Shift+7") << 55 << 1 << Command::SquareRoot;
        QTest::newRow("Shift+6") << 54 << 1 << Command::Square;
        QTest::newRow("Shift+8") << 56 << 1 << Command::Reciprocal;
        // The state 6 is Ctrl plus Alt. This key accepts the pair, unlike the letters, which need
        // their exact modifier.
        QTest::newRow("Ctrl+Alt+Home moves the tape") << 36 << 6 << Command::MoveTape;
        QTest::newRow("Shift+Left") << 37 << 1 << Command::UndoRedo;
        QTest::newRow("Alt+F4") << 115 << 4 << Command::Close;
        QTest::newRow("Alt+Space") << 32 << 4 << Command::WindowMenu;
        QTest::newRow("Space") << 32 << 0 << Command::Engine;
        QTest::newRow("Ctrl+W") << 87 << 2 << Command::SkinChooser;
        QTest::newRow("Ctrl+Z") << 90 << 2 << Command::Minimize;
        QTest::newRow("Ctrl+Q") << 81 << 2 << Command::DecimalsMenu;
        QTest::newRow("Ctrl+I") << 73 << 2 << Command::ToggleCash;
        QTest::newRow("Ctrl+O") << 79 << 2 << Command::OpenOptions;
        QTest::newRow("comma") << 188 << 0 << Command::None;
    }
    void rows() {
        QFETCH(int, code);
        QFETCH(int, shift);
        QFETCH(Command, command);
        QCOMPARE(keymap::keyDownCommand(code, shift), command);
    }

    // engineKey gives the calculator key for a code, or an empty result when the code types
    // nothing. Several codes may lead to one key: 8 and 46 both erase.
    void engineKeys() {
        QVERIFY(engineKey(48) == KeyId::k0);
        QVERIFY(engineKey(105) == KeyId::k9);
        // The backslash divides, like the slash.
        QVERIFY(engineKey(220) == KeyId::kdel);
        QVERIFY(engineKey(189) == KeyId::kmin);
        QVERIFY(engineKey(8) == KeyId::Kud);
        QVERIFY(engineKey(46) == KeyId::Kud);
        QVERIFY(engineKey(110) == KeyId::Kzap);
        QVERIFY(engineKey(187) == KeyId::krav);
        // The comma has a code of its own but no calculator key.
        QVERIFY(!engineKey(188));
        QVERIFY(!engineKey(0)); // the percent key hands no code
        // Every keypad key of the table is typed by its own code.
        for (const KeyRow& row : kKeyTable) {
            // Rows with other commands are skipped, as their codes need not type anything.
            if (row.command != Command::Engine) continue;
            QVERIFY2(engineKey(row.code) == row.key, row.name);
            // The same code without a modifier must also reach the engine, otherwise the key would
            // be known but never run. The row's name in the message tells which one failed.
            QVERIFY2(keymap::keyDownCommand(row.code, 0) == Command::Engine, row.name);
        }
        // Only Ctrl alone with Z minimizes on release; no modifier, or Shift added to it, does
        // not.
        QVERIFY(keymap::minimizesOnRelease(90, 2));
        QVERIFY(!keymap::minimizesOnRelease(90, 0));
        QVERIFY(!keymap::minimizesOnRelease(90, 3));
    }
};

QTEST_GUILESS_MAIN(KeyboardMapTest)
#include "test_keyboard_map.moc"
