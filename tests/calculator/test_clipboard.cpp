// Copy and paste through the real clipboard of the real window, the display's and the
// words line's menus.
#include "test_clipboard_fixture.h"

#include <QAction>
#include <QMenu>

// Qt calls init and cleanup around each data row, so each row works in a window opened for it. The
// fixture f is shared by all of them and also records the message boxes that the window would
// show.
class TestClipboard : public QObject {
    Q_OBJECT
    CalcWindowFixture f;

    // Selects the first number line of the tape.
    void selectFirstNumberLine() {
        // Marker lines such as the "Beginning" one are passed over. If there is no number line,
        // QFAIL records the failure but leaves only this helper, not the test that called it.
        Tape& t = f.calc->tape();
        for (int i = 0; i < t.count(); ++i)
            if (t.kind(i) == TapeLineKind::Number) {
                t.select(i);
                return;
            }
        QFAIL("no number line");
    }

  private slots:
    void initTestCase() {
        // The expected texts have a comma for thousands, a point for decimals and "$", so the
        // locale is fixed and not taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(f.setUp());
    }
    void init() { f.open(); }
    void cleanup() {
        // Some tests end with the menu still open. It is hidden before the window closes, so the
        // popup cannot catch the mouse events of the next test. The window or the menu may be
        // absent after a failed start.
        if (f.calc && f.calc->control<QMenu>("mnuPanel")) f.calc->control<QMenu>("mnuPanel")->hide();
        f.close();
        // Puts the locale back, so a default changed during one test does not reach the next.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void copyAsNumber_data() {
        QTest::addColumn<QString>("systemFormat");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The mask has two fixed decimals and an optional third: 1234.5 becomes 1,234.50, while
        // 1234.5678 is rounded to 1,234.568.
        const QString mask = QStringLiteral("#,###,###,###,##0.00#");
        // The rows use both spellings of the switch: "1" and "True" select the system format, "0"
        // and "False" the mask.
        QTest::newRow("system, 2 places, no grouping") << "1" << 2 << mask << "" << 1234.5 << "1234.50";
        QTest::newRow("system, negative") << "True" << 2 << mask << "" << -1234.5 << "-1234.50";
        // With 6 places the number is copied without padding, as 1234.5 and not 1234.500000.
        QTest::newRow("system, float: plain text") << "1" << 6 << mask << "" << 1234.5 << "1234.5";
        QTest::newRow("mask, empty prefix") << "0" << 2 << mask << "" << 1234.5 << "1,234.50";
        QTest::newRow("mask with prefix") << "False" << 3 << mask << "Sum " << 1234.5678 << "Sum 1,234.568";
    }
    void copyAsNumber() {
        QFETCH(QString, systemFormat);
        QFETCH(int, places);
        QFETCH(QString, mask);
        QFETCH(QString, prefix);
        QFETCH(double, value);
        QFETCH(QString, expected);
        AppSettings& s = f.ctx->settings;
        s.NumberSystemFormat = systemFormat;
        s.DecimalPlaces = static_cast<std::uint8_t>(places);
        s.NumberMask = mask;
        s.NumberPrefix = prefix;
        f.calc->takeNumber(value);
        // Triggers the menu's action instead of calling the copy method, so the connection between
        // the two is tested as well.
        f.calc->control<QAction>("mnuCopy")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), expected);
    }

    // The display's copy keeps the currency format's decimals; the tape's takes the places.
    void copyAsCurrency() {
        AppSettings& s = f.ctx->settings;
        s.DecimalPlaces = 0;
        s.CurrencySystemFormat = QStringLiteral("1");
        // The plus key finishes the entry and puts 1235 on the tape, which gives
        // selectFirstNumberLine a line to find.
        f.press({49, 50, 51, 53, 107}); // 1235 +
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("1,235"));
        f.calc->control<QAction>("mnuCopyText")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("$1,235.00"));
        selectFirstNumberLine();
        f.calc->control<QAction>("mnuListCopyText")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("$1,235"));
        // The same tape line is still selected. Copied as a plain number it has neither the
        // currency sign nor the thousands comma.
        f.calc->control<QAction>("mnuListCopy")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("1235"));

        // With the system format off, the mask shapes the text. Its words are carried over as they
        // stand behind the number, so 1235 gives "1,235 руб. 00 коп.".
        s.CurrencySystemFormat = QStringLiteral("0");
        s.CurrencyMask = QStringLiteral("#,###,###,###,##0 руб. 00 коп.");
        s.CurrencyPrefix = QString();
        f.calc->control<QAction>("mnuListCopyText")->trigger();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("1,235 руб. 00 коп."));
    }

    // wordsOf is the number that should be spelled out. It differs from value where the third
    // decimal is dropped: 12.349 is spelled as 12.34 when cut and as 12.35 when rounded.
    void copyInWords_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("roundTextSum");
        QTest::addColumn<bool>("addPrefix");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("wordsOf");
        QTest::addColumn<QString>("number"); // the layout's number or currency part
        QTest::newRow("words, cut") << 0 << 0 << false << 12.349 << 12.34 << "";
        QTest::newRow("words, rounded") << 0 << 1 << false << 12.349 << 12.35 << "";
        // As a double, 0.29 * 100 is slightly below 29, so a plain cut to whole hundredths would
        // spell 0.28.
        QTest::newRow("words, 0.29 stays") << 0 << 0 << false << 0.29 << 0.29 << "";
        QTest::newRow("words (number), prefix") << 1 << 0 << true << 1234.5 << 1234.5 << "1,234.50";
        QTest::newRow("number (words), negative") << 2 << 0 << false << -5.0 << -5.0 << "-5.00";
        QTest::newRow("words (currency)") << 3 << 0 << false << 1234.5 << 1234.5 << "$1,234.50";
        QTest::newRow("currency (words), prefix") << 4 << 1 << true << 7.0 << 7.0 << "$7.00";
        // Layout 9 has no case, so neither words nor a number are expected on the clipboard.
        QTest::newRow("unknown layout") << 9 << 0 << true << 7.0 << 7.0 << "";
    }
    void copyInWords() {
        QFETCH(int, layout);
        QFETCH(int, roundTextSum);
        QFETCH(bool, addPrefix);
        QFETCH(double, value);
        QFETCH(double, wordsOf);
        QFETCH(QString, number);
        AppSettings& s = f.ctx->settings;
        // Three places leave room for the third decimal of 12.349, on which the first two rows
        // depend.
        s.DecimalPlaces = 3;
        s.WordsCopyFormat = layout;
        s.RoundTextSum = roundTextSum;
        s.AddWordsPrefix = addPrefix;
        s.WordsPrefix = QStringLiteral("Amount: ");
        f.calc->takeNumber(value);
        f.calc->control<QAction>("mnuCopyVemt")->trigger();
        // The expected words come from Vemt itself, so this test covers which number is spelled
        // and how the parts are joined, not the wording.
        const QString w = f.ctx->vemt.Vemt(wordsOf, s);
        // With empty words the comparison below would prove little.
        QVERIFY(!w.isEmpty());
        const QString prefix = addPrefix ? s.WordsPrefix : QString();
        QString expected;
        switch (layout) {
        case 0:
            expected = w;
            break;
        case 1:
        case 3:
            expected = w + " (" + number + ")";
            break;
        case 2:
        case 4:
            expected = number + " (" + w + ")";
            break;
        default:
            break;
        }
        QCOMPARE(CalcWindowFixture::clip(), prefix + expected); // an unknown layout leaves the prefix alone
    }

    void doubleClickOnTheWordsLineCopiesWords() {
        f.calc->takeNumber(21);
        // The clipboard first gets a text of its own, so a double click that copied nothing could
        // not pass on what was there before.
        CalcWindowFixture::setClip(QStringLiteral("x"));
        QTest::mouseDClick(f.calc->text_vemt(), Qt::LeftButton);
        QCOMPARE(CalcWindowFixture::clip(), f.ctx->vemt.Vemt(21.0, f.ctx->settings));
    }

    // Each row starts with 3 on the display, so "3.00" as the result means that the paste changed
    // nothing.
    void paste_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("shown");
        QTest::newRow("grouped currency") << "$1,234.56"
                                          << "1,234.56";
        // A minus between digits is read as the decimal point, while one in front, as in the next
        // row, is the sign: "1250-50" is 1250.5 and "-42" is -42.
        QTest::newRow("minus as point") << "1250-50"
                                        << "1,250.50";
        QTest::newRow("negative") << "-42"
                                  << "-42.00";
        QTest::newRow("leading equals") << "=15"
                                        << "15.00";
        QTest::newRow("no digits: nothing") << "hello"
                                            << "3.00";
        QTest::newRow("too long: nothing") << QString(257, u'1') << "3.00";
        // This is the counterpart of pasteRefusesTheLimit: at two places the number stays below
        // 1e12 and is taken.
        QTest::newRow("just below the limit") << "999999999999.99"
                                              << "999,999,999,999.99";
    }
    void paste() {
        QFETCH(QString, clip);
        QFETCH(QString, shown);
        f.calc->takeNumber(3);
        CalcWindowFixture::setClip(clip);
        f.calc->control<QAction>("mnuPast")->trigger();
        QCOMPARE(f.calc->panel()->text(), shown);
        // Text without digits and text that is too long are passed over silently; the message box
        // is kept for numbers that are out of range.
        QVERIFY(f.dialogs.messages.empty());
        const CalcState& st = f.calc->calcState();
        QCOMPARE(st.EntryState, EntryResult);
        // The words line has to agree with the display in all rows, also where the paste changed
        // nothing.
        QCOMPARE(f.calc->text_vemt()->text(), f.ctx->vemt.Vemt(f.calc->panelNumber(), f.ctx->settings));
    }

    // The limit applies to the size of the number whatever its sign, and 1e12 itself is already
    // refused. Title and text are compared letter for letter in both languages.
    void pasteRefusesTheLimit_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString en = QStringLiteral("Very greater number! Insertion given is not possible");
        const QString ru =
            QStringLiteral("Диапозон числа выходит за допустимые значения! Вставка данных не возможна");
        QTest::newRow("1e12, English") << 0 << "1000000000000"
                                       << "Mistake of insertion" << en;
        QTest::newRow("-1e12, English") << 0 << "-1000000000000"
                                        << "Mistake of insertion" << en;
        QTest::newRow("2e12, Russian") << 1 << "2000000000000" << QStringLiteral("Ошибка вставки") << ru;
        // At two places 999999999999.999 rounds to 1000000000000.00. A check made before rounding
        // would let it through.
        QTest::newRow("rounds up to 1e12") << 0 << "999999999999.999"
                                           << "Mistake of insertion" << en;
    }
    void pasteRefusesTheLimit() {
        QFETCH(int, language);
        QFETCH(QString, clip);
        QFETCH(QString, title);
        QFETCH(QString, text);
        f.ctx->settings.UiLanguage = language;
        f.press({55, 107}); // 7 +: the operand is 7
        // Kept for the last check: a refused paste must leave the words line as it was, along with
        // the display and the entry.
        const QString words = f.calc->text_vemt()->text();
        CalcWindowFixture::setClip(clip);
        // Called directly, so the enabling of the menu entry plays no part.
        f.calc->pasteNumber();
        // Has to come before the lines that read messages[0], because it ends the test when the
        // list is empty.
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QCOMPARE(f.dialogs.messages[0].title, title);
        QCOMPARE(f.dialogs.messages[0].text, text);
        QCOMPARE(f.dialogs.messages[0].icon, platform::MsgIcon::Critical);
        QCOMPARE(f.dialogs.messages[0].buttons, platform::MsgButtons::Ok);
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("7.00"));
        QCOMPARE(f.calc->calcState().EntryText, QStringLiteral("7"));
        QCOMPARE(f.calc->text_vemt()->text(), words);
    }

    // Done when: a copy pastes back through the real clipboard.
    void copyAndPasteRoundTrip() {
        // Grouping is switched on deliberately, so the paste has to cope with the commas and the
        // sign that the copy writes.
        f.ctx->settings.NumberSystemFormat = QStringLiteral("0"); // the default mask, with grouping
        f.calc->takeNumber(-98765.43);
        f.calc->copyPanelNumber();
        QCOMPARE(CalcWindowFixture::clip(), QStringLiteral("-98,765.43"));
        // Clears the display, so the number found at the end can only come from the paste.
        f.calc->takeNumber(0);
        f.calc->pasteNumber();
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("-98,765.43"));
        QCOMPARE(f.calc->panelNumber(), -98765.43);
    }

    // The entry is offered only for a usable number other than zero. The third row does contain a
    // digit, but 255 blanks and a "5" make 256 characters, which is already too long.
    void pasteEntryEnabling_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("0.00") << "0.00" << false;
        QTest::newRow("no digits") << "words" << false;
        QTest::newRow("256 characters") << QString(255, u' ') + u'5' << false;
        QTest::newRow("-42") << "-42" << true;
    }
    void pasteEntryEnabling() {
        QFETCH(QString, clip);
        QFETCH(bool, enabled);
        // Set before the click, because the state of the entry is examined once the menu has
        // opened.
        CalcWindowFixture::setClip(clip);
        const QPoint at = f.calc->panel()->rect().center();
        // The display opens its menu when the right button is released; the words line, in the
        // next test, does so when it is pressed.
        QTest::mouseRelease(f.calc->panel(), Qt::RightButton, {}, at);
        QVERIFY(f.calc->control<QMenu>("mnuPanel")->isVisible());
        QVERIFY(f.calc->control<QAction>("mnuPast")->isVisible());
        QCOMPARE(f.calc->control<QAction>("mnuPast")->isEnabled(), enabled);
    }

    // Right-clicking the words line shows only the three copy entries.
    void wordsLineMenuShowsOnlyCopies() {
        QTest::mousePress(f.calc->text_vemt(), Qt::RightButton);
        QVERIFY(f.calc->control<QMenu>("mnuPanel")->isVisible());
        // Asks the submenu's action, because isVisible() of the submenu itself would only tell
        // whether it is popped up at the moment.
        QVERIFY(!f.calc->control<QMenu>("mnuPanelMemo")->menuAction()->isVisible());
        QVERIFY(!f.calc->control<QAction>("mnuSep6")->isVisible());
        QVERIFY(!f.calc->control<QAction>("mnuSep1")->isVisible());
        QVERIFY(!f.calc->control<QAction>("mnuPast")->isVisible());
        for (QAction* a : {f.calc->control<QAction>("mnuCopy"), f.calc->control<QAction>("mnuCopyText"),
                           f.calc->control<QAction>("mnuCopyVemt")})
            QVERIFY(a->isVisible());
        // Display and words line share one menu, so the entries hidden for the words line have to
        // come back when the display opens it.
        f.calc->control<QMenu>("mnuPanel")->hide();
        QTest::mouseRelease(f.calc->panel(), Qt::RightButton);
        QVERIFY(f.calc->control<QMenu>("mnuPanelMemo")->menuAction()->isVisible());
        QVERIFY(f.calc->control<QAction>("mnuSep6")->isVisible());
        QVERIFY(f.calc->control<QAction>("mnuPast")->isVisible());
        // a left click shows nothing
        f.calc->control<QMenu>("mnuPanel")->hide();
        QTest::mouseRelease(f.calc->panel(), Qt::LeftButton);
        QVERIFY(!f.calc->control<QMenu>("mnuPanel")->isVisible());
    }

    // The display's menu marks the selected register and writes the registers as the display does.
    void displayMenuMemoryEntries() {
        MemoryBank& m = f.ctx->memory;
        // The registers are numbered from 1 in the menu, so MemoChoice 3 marks the third value,
        // -7.
        m.MemoValues = {1234.5, 0, -7, 0.125};
        m.MemoChoice = 3;
        // The menu takes a position on the screen, so the point inside the window is converted
        // first.
        f.calc->showPanelMenu(f.calc->mapToGlobal(QPoint(10, 10)));
        QCOMPARE(f.calc->control<QAction>("mnuMemoReg3")->isChecked(), true);
        for (QAction* a : {f.calc->control<QAction>("mnuMemoReg1"), f.calc->control<QAction>("mnuMemoReg2"),
                           f.calc->control<QAction>("mnuMemoReg4")})
            QVERIFY(!a->isChecked());
        QCOMPARE(f.calc->control<QAction>("mnuMemoRecall1")->text(), QStringLiteral("1,234.50"));
        QCOMPARE(f.calc->control<QAction>("mnuMemoRecall3")->text(), QStringLiteral("-7.00"));
        // 0.125 is exactly halfway between two hundredths in binary, and the display format gives
        // 0.12 for it, not 0.13.
        QCOMPARE(f.calc->control<QAction>("mnuMemoRecall4")->text(), QStringLiteral("0.12"));
        // Register 3 is the selected one, yet this entry brings back the value of register 1: a
        // recall entry goes by its own number.
        f.calc->control<QAction>("mnuMemoRecall1")->trigger();
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("1,234.50"));
    }
};

QTEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
