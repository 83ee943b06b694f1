// The real calculator window, offscreen, with the real Numvox for the words line.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/engine.h"
#include "calculator/tape.h"
#include "platform/automation/registrar.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QActionGroup>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <memory>

namespace {

// Builds the left padding of expected tape lines: blanks(21) + "7.00" and blanks(24) + "+" are
// both 25 characters wide, which right-aligns them.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The lines the tape view shows, as its model gives them.
QStringList listLines(const QListView* list) {
    // Reads the display text untrimmed, so comparisons also cover the padding.
    QStringList out;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        out << list->model()->index(i, 0).data().toString();
    return out;
}

// Gives -1 when no row is current, as after the list has been cleared.
int currentRow(const QListView* list) {
    return list->currentIndex().isValid() ? list->currentIndex().row() : -1;
}

} // namespace

// The test folders and the Numvox registration are made once and shared, while init() and
// cleanup() give each test, and each data row, its own context and window. Keys go straight to the
// engine; mouse and focus tests go through the widgets.
class DisplayWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing_support::TestEnv> env;
    // Calc is built on a reference to this object, so the context has to outlive the window. The
    // declaration order gives the same result if a test program ends early, since members are
    // destroyed from last to first.
    std::unique_ptr<AppContext> ctx;
    // Lives for the whole run and is lent to each context by plain pointer. Its messages therefore
    // carry over from test to test unless they are cleared.
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<Calc> calc;

    // The start-up's fresh entry.
    void freshEntry() {
        calc->freshEntry();
        calc->UpdateTextVemt();
    }

    // Goes past Qt's key events, so neither focus nor the keyboard layout matters. The codes are
    // virtual key codes: 48 to 57 for the digits, 190 for the point, 107 for plus, 111 for divide,
    // 13 for equals and 27 for Clear.
    void press(std::initializer_list<int> codes) {
        for (int k : codes)
            calc->engine().key_w(k);
    }

  private slots:
    void initTestCase() {
        // Fixes the comma grouping and decimal point that the expected texts are written with,
        // whatever the machine's own locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        env = std::make_unique<testing_support::TestEnv>();
        // Done ahead of the first init(), which creates the words object. If it fails here, QtTest
        // skips the remaining tests and shows the message, instead of failing them one by one.
        const auto r = automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
        QVERIFY2(!automation::failed(r.result), r.message.c_str());
    }

    void init() {
        ctx = std::make_unique<AppContext>();
        ctx->dialogs = &dialogs;
        ctx->programDir = env->programDir();
        QVERIFY(ctx->vemt.create());
        calc = std::make_unique<Calc>(*ctx);
        freshEntry();
        calc->show();
        // Row rectangles and mouse clicks are dependable only once the window has been shown and
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(calc.get()));
    }

    void cleanup() {
        // The window goes before the context it refers to, and the words object is released while
        // the context that holds it still exists.
        calc.reset();
        ctx->vemt.release();
        ctx.reset();
    }

    void textAreasOfTheBuiltInLook() {
        // Expected sizes are kept in twips, 1440 to the inch. At 96 dpi that is 15 to a pixel, so
        // 3660 by 6945 comes to 244 by 463.
        QCOMPARE(calc->size(), QSize(platform::twipsToPixels(3660), platform::twipsToPixels(6945)));
        QCOMPARE(calc->panel()->geometry(), platform::twipsRect(390, 735, 2775, 285));
        QCOMPARE(calc->panelMemo()->geometry(), platform::twipsRect(1200, 315, 1965, 285));
        QCOMPARE(calc->ListBox()->geometry(), platform::twipsRect(220, 3945, 3170, 1230));
        QCOMPARE(calc->text_vemt()->geometry(), platform::twipsRect(210, 5325, 3165, 1035));
        // Tests the one flag, leaving the vertical alignment free to differ.
        QVERIFY(calc->panel()->alignment() & Qt::AlignRight);
        QVERIFY(calc->text_vemt()->alignment() & Qt::AlignHCenter);
        QCOMPARE(calc->panel()->font().pointSizeF(), 13.0);
        QVERIFY(calc->panel()->font().bold());
        QCOMPARE(calc->ListBox()->font().pointSizeF(), 9.0);
        QCOMPARE(calc->panel()->palette().color(QPalette::WindowText), QColor(39, 87, 139));
        QCOMPARE(calc->ListBox()->palette().color(QPalette::Base), QColor(189, 187, 170));
        QCOMPARE(calc->ListBox()->palette().color(QPalette::Text), QColor(77, 74, 60));
        // QFontInfo describes the font actually found, not the one asked for. The tape lines its
        // numbers up with blanks, which works only at a fixed pitch.
        QVERIFY(QFontInfo(calc->ListBox()->font()).fixedPitch());
        QVERIFY(calc->windowFlags() & Qt::FramelessWindowHint);
    }

    // The Overview's road: 7, +, 5, = as key codes.
    void roadOfSevenPlusFive() {
        QCOMPARE(calc->panel()->text(), QStringLiteral("0.00"));
        press({55, 107, 53});
        QCOMPARE(calc->panel()->text(), QStringLiteral("5.00"));
        press({13});
        QCOMPARE(calc->panel()->text(), QStringLiteral("12.00"));
        QCOMPARE(listLines(calc->ListBox()),
                 QStringList({"Beginning", blanks(21) + "7.00", blanks(24) + "+", blanks(21) + "5.00",
                              blanks(24) + "=", blanks(20) + "12.00"}));
        // The last of the six lines, so the selection follows the newest line.
        QCOMPARE(currentRow(calc->ListBox()), 5);
        const QString words = ctx->vemt.Vemt(12.0, ctx->settings);
        // The two comparisons below take their expected text from the same Vemt call, so this
        // check on the wording is what would catch an empty or unrelated text.
        QVERIFY(words.contains(QStringLiteral("welve"), Qt::CaseInsensitive));
        QCOMPARE(calc->text_vemt()->text(), words);
        QCOMPARE(calc->panel()->toolTip(), words);
    }

    void wordsLine_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("roundTextSum");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("word");
        QTest::newRow("English 21") << 0 << 0 << 2 << "21" << 21.0 << "twenty one";
        QTest::newRow("Russian 21 thousand") << 1 << 0 << 2 << "21000" << 21000.0 << "двадцать одна тысяча";
        QTest::newRow("Russian kopecks") << 1 << 0 << 2 << "3.5" << 3.5 << "рубл";
        // With roundTextSum on, the words are expected for 1.12: 112.5 hundredths go to the even
        // 112. The next row turns it off and expects the full 1.125.
        QTest::newRow("float, rounded to 2") << 0 << 1 << 6 << "1.125" << 1.12 << "one";
        QTest::newRow("float, not rounded") << 0 << 0 << 6 << "1.125" << 1.125 << "one";
    }
    void wordsLine() {
        QFETCH(int, language);
        QFETCH(int, roundTextSum);
        QFETCH(int, places);
        QFETCH(QString, keys);
        QFETCH(double, amount);
        QFETCH(QString, word);
        // Changed on the finished window but before any key, because the words line is compared
        // after the keys have been handled under these settings.
        ctx->settings.UiLanguage = language;
        ctx->settings.RoundTextSum = roundTextSum;
        ctx->settings.DecimalPlaces = static_cast<std::uint8_t>(places);
        // For example '3' becomes 51 and '.' becomes 190, the same codes that press() takes.
        for (QChar c : keys)
            calc->engine().key_w(c == QLatin1Char('.') ? 190 : 48 + (c.unicode() - '0'));
        const QString expected = ctx->vemt.Vemt(amount, ctx->settings);
        // Without this, a words object that gives nothing would match an empty words line.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(calc->text_vemt()->text(), expected);
        QVERIFY2(expected.contains(word, Qt::CaseInsensitive), qPrintable(expected));
    }

    void decimalPlacesMenu() {
        press({49, 50, 190, 51, 52});
        QCOMPARE(calc->panel()->text(), QStringLiteral("12.34"));
        calc->control<QAction>("mnu0")->trigger();
        QCOMPARE(ctx->settings.DecimalPlaces, std::uint8_t(0));
        QCOMPARE(calc->panel()->text(), QStringLiteral("12"));
        calc->control<QAction>("mnu000")->trigger();
        // Not 12.34: going to 0 places rounded the entry itself, so the fraction does not come
        // back with more places.
        QCOMPARE(calc->panel()->text(), QStringLiteral("12.00"));
        calc->control<QAction>("mnuFloat")->trigger();
        QCOMPARE(ctx->settings.DecimalPlaces, std::uint8_t(FloatPlaces));
        QCOMPARE(calc->panel()->text(), QStringLiteral("12"));
        calc->showKznMenu(calc->mapToGlobal(QPoint(10, 10)));
        QVERIFY(calc->control<QAction>("mnuFloat")->isChecked());
        QVERIFY(!calc->control<QAction>("mnu00")->isChecked());
        // An open popup would keep hold of the mouse and keyboard.
        calc->control<QMenu>("mnuKzn")->close();
        // One exclusive group: the entries show as choices, and only the chosen one is ticked.
        QList<QAction*> entries;
        for (const char* name : {"mnuFloat", "mnu0", "mnu00", "mnu000", "mnu0000", "mnu00000", "mnu000000"})
            entries << calc->control<QAction>(name);
        QActionGroup* group = entries.front()->actionGroup();
        QVERIFY(group && group->isExclusive());
        for (QAction* a : entries)
            QCOMPARE(a->actionGroup(), group);
        // Triggered with the menu closed, so the tick has to move without the refresh that showing
        // the menu could bring.
        calc->control<QAction>("mnu0000")->trigger();
        QCOMPARE(group->checkedAction(), calc->control<QAction>("mnu0000"));
        QCOMPARE(std::count_if(entries.begin(), entries.end(), [](QAction* a) { return a->isChecked(); }), 1);
    }

    void tapeDoubleClickTakesNumbersOnly() {
        press({56, 111, 48, 13}); // 8 / 0 =  -> ... "/", 0.00, Error
        press({27});              // Clear the stack
        press({51, 107, 52, 13}); // 3 + 4 = 7
        QListView* list = calc->ListBox();
        auto doubleClickRow = [&](int row) {
            const QRect r = list->visualRect(list->model()->index(row, 0));
            // visualRect is in viewport coordinates and changes with scrolling, so the row is
            // brought into view first and its rectangle is taken again for the click.
            list->scrollTo(list->model()->index(row, 0));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(list->model()->index(row, 0)).center());
            Q_UNUSED(r);
        };
        const QStringList lines = listLines(list);
        const int error = int(lines.indexOf(QStringLiteral("Error")));
        QVERIFY(error > 0);
        // The heading, the error, the line after it and the "=" before the last result: none holds
        // a number, so the panel must stay at 7.00.
        for (int row : {0, error, error + 1, int(lines.size()) - 2}) {
            doubleClickRow(row);
            QCOMPARE(calc->panel()->text(), QStringLiteral("7.00"));
        }
        doubleClickRow(1); // 8.00
        QCOMPARE(calc->panel()->text(), QStringLiteral("8.00"));
        // The number arrives without padding or decimals and counts as a result, not as digits
        // still being typed.
        QCOMPARE(calc->calcState().EntryText, QStringLiteral("8"));
        QCOMPARE(calc->calcState().EntryState, EntryResult);
    }

    void undoRedoKeysMoveTheListSelection() {
        press({49, 50, 107, 52, 53, 13}); // 12 + 45 = 57
        // Code 37 steps back from the result 57.00 to the operand 45.00, and the tape selection
        // has to go with it.
        calc->runCommand(Command::UndoRedo, 37);
        QCOMPARE(calc->panel()->text(), QStringLiteral("45.00"));
        QCOMPARE(calc->ListBox()->currentIndex().data().toString().trimmed(), QStringLiteral("45.00"));
        calc->runCommand(Command::MoveTape, 38); // Up
        QCOMPARE(calc->ListBox()->currentIndex().data().toString().trimmed(), QStringLiteral("+"));
        // Moving up lands on a sign, which has no value to show, so the panel keeps the last
        // number.
        QCOMPARE(calc->panel()->text(), QStringLiteral("45.00"));
    }

    void tapeMenuEnabling() {
        // The plus is still pending and gets its tape line only when the next operand is
        // completed, so the tape has two lines here.
        press({49, 50, 107}); // Beginning, 12.00 selected
        QListView* list = calc->ListBox();
        auto rightClick = [&](int row) {
            QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                              list->visualRect(list->model()->index(row, 0)).center());
        };
        rightClick(0);
        QCOMPARE(currentRow(list), 1); // the right click keeps the selection
        // Still visible after the click has returned, so the menu has to be opened without
        // blocking; a modal exec() would hold the test at the click.
        QVERIFY(calc->control<QMenu>("mnuList")->isVisible());
        QVERIFY(calc->control<QAction>("mnuListPast")->isEnabled());
        QVERIFY(calc->control<QAction>("mnuListCopy")->isEnabled());
        QVERIFY(calc->control<QMenu>("mnuListMemoOperation")->isEnabled());
        QVERIFY(!calc->control<QAction>("mnuListRep")->isEnabled()); // two lines
        QVERIFY(calc->control<QAction>("mnuListClear")->isEnabled());
        calc->control<QMenu>("mnuList")->close();
        // A selection made in the widget must reach the tape object, which is asked directly in
        // the next check.
        list->setCurrentIndex(list->model()->index(0, 0));
        QCOMPARE(calc->tape().selected(), 0);
        press({51, 13});
        list->setCurrentIndex(list->model()->index(2, 0)); // "+"
        // The click is on the heading, but the entries follow the selected "+": nothing to paste
        // or to put into words, while the tape is now long enough for a report.
        rightClick(0);
        QVERIFY(!calc->control<QAction>("mnuListPast")->isEnabled());
        QVERIFY(!calc->control<QAction>("mnuListCopyVemt")->isEnabled());
        QVERIFY(calc->control<QAction>("mnuListRep")->isEnabled());
        calc->control<QMenu>("mnuList")->close();
        calc->control<QAction>("mnuListClear")->trigger();
        // Clearing leaves one line that records it, selects nothing and resets the panel.
        QCOMPARE(listLines(list), QStringList({"Clear the list"}));
        QCOMPARE(currentRow(list), -1);
        QCOMPARE(calc->panel()->text(), QStringLiteral("0.00"));
    }

    void tapeMenuReport() {
        // The report is started from a menu action, so the window is entered in the context's form
        // list first. The pointer does not own the window, and the entry goes away with the
        // context in cleanup().
        ctx->forms.calc = calc.get();
        press({55, 107}); // Beginning, 7.00: no calculation yet
        dialogs.messages.clear();
        // Triggered without opening the menu. Opening it with a two-line tape disables this entry,
        // as tapeMenuEnabling shows, and trigger() does nothing on a disabled action.
        calc->control<QAction>("mnuListRep")->trigger();
        QCOMPARE(dialogs.messages.size(), size_t(1));
        QCOMPARE(dialogs.messages.front().text, QStringLiteral("List does not contain actions!"));
    }

    void dragCarriesTheLineWithoutBlanks() {
        press({55, 107});
        QListView* list = calc->ListBox();
        // mimeData() hands a new object to its caller, here owned by the unique_ptr. Row 1 holds
        // 21 blanks before its number, and the dragged text must lose them.
        std::unique_ptr<QMimeData> data(list->model()->mimeData({list->model()->index(1, 0)}));
        QVERIFY(data);
        QCOMPARE(data->text(), QStringLiteral("7.00"));
    }

    void tapePassesTheFocusOn() {
        calc->activateWindow();
        // A widget gets the application's focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(calc.get()));
        calc->ListBox()->setFocus(Qt::MouseFocusReason);
        // Retried through the event loop, since the list may pass the focus on later than the
        // setFocus() call.
        QTRY_COMPARE(QApplication::focusWidget(), calc->opb());
    }

    void alignListRepadsTheWidget() {
        press({55, 107, 53, 13});
        // Numbers and signs come out one character wider than this value: 7 + 4, 10 + 1 and 6 + 5
        // are all 11. The heading is never padded.
        ctx->skin.TapeWidth = 10;
        calc->alignList();
        QCOMPARE(listLines(calc->ListBox()),
                 QStringList({"Beginning", blanks(7) + "7.00", blanks(10) + "+", blanks(7) + "5.00",
                              blanks(10) + "=", blanks(6) + "12.00"}));
        // Rewriting the lines must not lose the selection.
        QCOMPARE(currentRow(calc->ListBox()), 5);
    }

    void takeNumberFromOutside() {
        press({53, 107});
        // The number replaces the entry while 5 + is pending, so it becomes the second operand and
        // equals gives 1,239.50. The words line must follow at once, without a key press.
        calc->takeNumber(1234.5);
        QCOMPARE(calc->panel()->text(), QStringLiteral("1,234.50"));
        QCOMPARE(calc->text_vemt()->text(), ctx->vemt.Vemt(1234.5, ctx->settings));
        press({13});
        QCOMPARE(calc->panel()->text(), QStringLiteral("1,239.50"));
    }
};

// Starts a full QApplication, which must exist before the first widget is made.
QTEST_MAIN(DisplayWindowTest)
#include "test_display_window.moc"
