// The real cash window, offscreen beside a real calculator: the count boxes' keys, the sums
// and words, the currency switch, the remembered state through a real TL.INI, the close,
// the key table per page, the paste into the calculator and the captions in both languages.
#include "app/language.h"
#include "calculator/engine.h"
#include "calculator/window_fixture.h"
#include "cash/ccash.h"
#include "core/ini_file.h"
#include "core/start_fixture.h"
#include "options/options.h"
#include "platform/automation/registrar.h"
#include "platform/ui/twips_place.h"
#include "platform/ui/up_down.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>

namespace {

// The text colour of the count box or date label whose control has the focus.
const QColor kBlue{0, 0, 255};

// Each fixture has its own settings, calculator and cash window. The currency and number settings
// are changed before the window is created, so its first texts already use them. Filling a box
// with setText does not recompute the sums; a test has to call Razchet, press a key or use the
// toolbar for that.
struct CashFixture : WindowFixture {
    // Not owned here: it repeats ctx.forms.cash and points to a deleted window until open() sets
    // it again.
    CCash* cash = nullptr;

    explicit CashFixture(bool calcShown = true) : WindowFixture(calcShown) {
        AppSettings& s = ctx.settings;
        s.CurrencySystemFormat = QStringLiteral("False");
        // With the system format off, this prefix and its blank give totals such as "$ 0.00". The
        // restart test uses other settings and gets "$188.91".
        s.CurrencyPrefix = QStringLiteral("$ ");
        s.NumberSystemFormat = QStringLiteral("False");
        // The component is registered in this world's settings store, as the build registers it.
        automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
        // The component is created after its registration and before the window opens, because the
        // window's words come from it.
        ctx.vemt.create();
        open();
    }
    // As the start-up does: choosing the currency creates the window, hidden.
    void open() {
        // Index 0 is dollars and index 1 is pounds, the same as in the currency list.
        cashForm(ctx).selectCurrency(ctx.settings.CashInDollars ? 0 : 1);
        cash = ctx.forms.cash;
    }
    void reopen() {
        // The window is deleted without a close, so entries a test has just put into TL.INI are
        // what the new window reads.
        delete ctx.forms.cash.data();
        open();
    }
    bool showActive() {
        cash->show();
        cash->activateWindow();
        // Without an active window setFocus gives no real focus, and the tests that look at
        // hasFocus would fail.
        return QTest::qWaitForWindowActive(cash);
    }
    QLineEdit* box(int row) const { return cash->control<QLineEdit>(cash::CashId::txt, row); }
    // Toolbar button 1 to 19, by the toolbar's table.
    QAction* button(int index) const {
        // Buttons are counted from 1 and the table from 0.
        return cash->control<QAction>(cash::toolButtons()[std::size_t(index - 1)].control);
    }
    QString total() const { return cash->findChild<QLabel*>(QStringLiteral("lblTotal"))->text(); }
    QString words() const { return cash->findChild<QLabel*>(QStringLiteral("lblVemt"))->text(); }
    QComboBox* currency() const { return cash->findChild<QComboBox*>(QStringLiteral("cmbCashCurrency")); }
    platform::UpDown* spinner() const { return cash->findChild<platform::UpDown*>(QStringLiteral("ud")); }
    QString ini(const char* section, const char* key) const {
        // The marker tells an entry that is absent from one that is stored empty, which matters
        // for empty counts.
        return iniRead(ctx.settings.IniPath, section, key, QStringLiteral("<missing>"));
    }
    // A key goes to the control with the focus, or to the window when none has it.
    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = cash->focusWidget();
        QTest::keyClick(focus ? focus : cash, key, modifiers);
    }
    void focus(int row) {
        // The reason matters: the boxes treat a focus change with the active-window reason as a
        // short absence, and then nothing is selected or tidied up.
        box(row)->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(box(row)->hasFocus());
    }
    // One of each gives 188.91 in dollars: 100 + 50 + 20 + 10 + 5 + 2 + 1 for the notes and 0.91
    // for the coins.
    void fillOnes() {
        for (int row = 1; row <= 12; ++row)
            box(row)->setText(QStringLiteral("1"));
        cash->Razchet();
    }
};

} // namespace

class TestCashWindow : public QObject {
    Q_OBJECT

  private slots:
    // The expected dates and grouped numbers are American, so the default locale is set before any
    // window is made and does not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void typingOnesAndSwitchingCurrency() {
        CashFixture f;
        QVERIFY(f.showActive());
        QCOMPARE(f.total(), QStringLiteral("$ 0.00"));
        QCOMPARE(f.words(), QStringLiteral("Zero dollars and zero cents"));
        // From here only keys are used. Enter has to move the focus by itself, and the loop checks
        // at each row that it arrived.
        f.focus(1);
        for (int row = 1; row <= 12; ++row) {
            QVERIFY(f.box(row)->hasFocus());
            QTest::keyClick(f.box(row), Qt::Key_1);
            QTest::keyClick(f.box(row), Qt::Key_Return);
        }
        QVERIFY(f.box(1)->hasFocus()); // Enter in txt12 goes round to txt1
        // The typed digits have already been summed; no Razchet call is needed after keys.
        QCOMPARE(f.total(), QStringLiteral("$ 188.91"));
        QCOMPARE(f.words(), QStringLiteral("One hundred eighty eight dollars and ninety one cents"));
        QCOMPARE(f.cash->control<QLineEdit>(cash::CashId::txtVemta, 1)->text(), QStringLiteral("100.00"));
        QCOMPARE(f.box(1)->toolTip(), QStringLiteral("$100.00"));

        // The key goes through the list itself, so this also covers the link from the list to the
        // setting, the labels and the sums.
        QTest::keyClick(f.currency(), Qt::Key_Down); // pounds and pence
        QCOMPARE(f.currency()->currentIndex(), 1);
        QVERIFY(!f.ctx.settings.CashInDollars);
        QCOMPARE(f.cash->control<QLabel>(cash::CashId::lbl, 1)->text(), QStringLiteral("50 pounds"));
        QCOMPARE(f.cash->control<QLabel>(cash::CashId::lbl, 6)->text(), QStringLiteral("1 pound  "));
        // The counts stay and only their values change: 50 + 20 + 10 + 5 + 2 + 1 pounds and 88
        // pence.
        QCOMPARE(f.total(), QStringLiteral("$ 88.88"));
        // The words keep the user's currency words; the tool tips the locale's symbol.
        QCOMPARE(f.words(), QStringLiteral("Eighty eight dollars and eighty eight cents"));
        QCOMPARE(f.box(1)->toolTip(), QStringLiteral("$50.00"));
        // The switch made from code has to relabel and recompute just as the one made through the
        // list did.
        f.cash->selectCurrency(0);
        QCOMPARE(f.cash->control<QLabel>(cash::CashId::lbl, 12)->text(), QStringLiteral("1 cent"));
        QCOMPARE(f.total(), QStringLiteral("$ 188.91"));
    }

    void countBoxKeys() {
        CashFixture f;
        QVERIFY(f.showActive());
        f.focus(2);
        // An empty box counts as 0, so one step up gives 1. Going down from empty wraps to 99999,
        // the highest count.
        QTest::keyClick(f.box(2), Qt::Key_PageUp);
        QCOMPARE(f.box(2)->text(), QStringLiteral("1"));
        QTest::keyClick(f.box(2), Qt::Key_PageDown);
        QCOMPARE(f.box(2)->text(), QString()); // PageDown on 1 empties the box
        QTest::keyClick(f.box(2), Qt::Key_PageDown);
        QCOMPARE(f.box(2)->text(), QStringLiteral("99999"));
        QTest::keyClick(f.box(2), Qt::Key_PageUp);
        QCOMPARE(f.box(2)->text(), QString()); // wraps to 0, shown empty
        // The row's amount is emptied with the count and does not show 0.00.
        QCOMPARE(f.cash->control<QLineEdit>(cash::CashId::txtVemta, 2)->text(), QString());

        // Typing: digits only; a 0 in an empty box vanishes.
        QTest::keyClicks(f.box(2), QStringLiteral("-1.a 2"));
        QCOMPARE(f.box(2)->text(), QStringLiteral("12"));
        QTest::keyClick(f.box(2), Qt::Key_C, Qt::ControlModifier);
        // Ctrl+Z belongs to the window, which it minimizes. If it reached the box it would undo
        // the typing.
        QTest::keyClick(f.box(2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.box(2)->text(), QStringLiteral("12"));
        f.box(3)->clear();
        f.focus(3);
        QTest::keyClick(f.box(3), Qt::Key_0);
        QCOMPARE(f.box(3)->text(), QString());

        // Up in txt1 goes round to txt12; Shift+Enter and Ctrl+Down move the same way.
        f.focus(1);
        QTest::keyClick(f.box(1), Qt::Key_Up);
        QVERIFY(f.box(12)->hasFocus());
        QTest::keyClick(f.box(12), Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(f.box(1)->hasFocus());
        QTest::keyClick(f.box(1), Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(f.box(2)->hasFocus());

        // Focusing selects the count; the next digit replaces it.
        QCOMPARE(f.box(2)->selectedText(), QStringLiteral("12"));
        QTest::keyClick(f.box(2), Qt::Key_7);
        QCOMPARE(f.box(2)->text(), QStringLiteral("7"));
        // Row 2 holds 7 x $50 and the other boxes are empty.
        QCOMPARE(f.total(), QStringLiteral("$ 350.00"));
    }

    void focusHighlightAndSpinner() {
        CashFixture f;
        QVERIFY(f.showActive());
        // The spinner shows only while a count box has the focus, and its buddy follows that box.
        QVERIFY(!f.spinner()->isVisible());
        f.focus(8);
        QCOMPARE(f.box(8)->palette().color(QPalette::Text), kBlue);
        QCOMPARE(f.cash->control<QLabel>(cash::CashId::lbl, 8)->palette().color(QPalette::WindowText), kBlue);
        QVERIFY(f.spinner()->isVisible());
        QCOMPARE(f.spinner()->buddy(), f.box(8));
        f.spinner()->step(1);
        f.spinner()->step(1);
        QCOMPARE(f.box(8)->text(), QStringLiteral("2"));
        // Row 8 is 50 cents, so two steps make 1.00.
        QCOMPARE(f.total(), QStringLiteral("$ 1.00"));
        f.spinner()->step(-1);
        f.spinner()->step(-1);
        // PageDown wraps from 0 to 99999, but the spinner stops there.
        f.spinner()->step(-1); // stays at 0
        QCOMPARE(f.box(8)->text(), QString());

        // setText gets past the key filter as a paste would. The box is put right when it is left:
        // the sign goes and 5 stays.
        f.box(8)->setText(QStringLiteral("-5")); // pasted
        f.focus(9);
        QCOMPARE(f.box(8)->text(), QStringLiteral("5"));
        QVERIFY(f.box(8)->palette().color(QPalette::Text) != kBlue);
        QVERIFY(f.cash->control<QLabel>(cash::CashId::lbl, 8)->palette().color(QPalette::WindowText) !=
                kBlue);
        QCOMPARE(f.spinner()->buddy(), f.box(9));

        // Another window or the box's own menu taking the focus for a while leaves the box as it is.
        f.box(9)->setText(QStringLiteral("2.5"));
        // The events are sent by hand, which gives the exact reason without opening a second
        // window. The real focus stays in the box the whole time.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(f.box(9), &away);
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(f.box(9), &back);
        // If this absence counted as leaving the box, the text would already have been rounded to
        // 2.
        QCOMPARE(f.box(9)->text(), QStringLiteral("2.5"));
        QCOMPARE(f.spinner()->buddy(), f.box(9));
        QCOMPARE(f.box(9)->palette().color(QPalette::Text), kBlue);

        auto* date = f.cash->findChild<QDateEdit*>(QStringLiteral("DTPicker3"));
        auto* dateLabel = f.cash->findChild<QLabel*>(QStringLiteral("lblCashDate"));
        // Alt+A is the mnemonic of the "D&ate" label, which passes the focus on to the date field.
        QTest::keyClick(f.box(9), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(date->hasFocus());
        // The two nearest whole numbers are equally far from 2.5, and the even one is taken.
        QCOMPARE(f.box(9)->text(), QStringLiteral("2")); // left now: half to even
        QCOMPARE(dateLabel->palette().color(QPalette::WindowText), kBlue);
        QVERIFY(!f.spinner()->isVisible());
        QCOMPARE(dateLabel->text(), QStringLiteral("D&ate"));
        // The same range that readIniDate accepts, so a stored date always fits the field.
        QCOMPARE(date->minimumDate(), QDate(1753, 1, 1));
        QCOMPARE(date->maximumDate(), QDate(2999, 12, 31));
        // The short American format would show two digits of the year, which is not enough for a
        // range of more than twelve centuries.
        QVERIFY(date->displayFormat().contains(QStringLiteral("yyyy")));
    }

    void rememberedState() {
        CashFixture f;
        f.box(1)->setText(QStringLiteral("3"));
        f.box(12)->setText(QStringLiteral("12abc")); // pasted, the box not yet left: stored as it is
        f.cash->findChild<QDateEdit*>(QStringLiteral("DTPicker3"))->setDate(QDate(2004, 12, 5));
        f.cash->show();
        f.cash->move(40, 30);
        const QPoint place = f.cash->pos();
        // The calculator is visible, so this close only hides the window, yet the state must be
        // written all the same.
        f.cash->close();
        // The INI file keeps places in twips, 15 to the pixel: y = 30 would be stored as 450. The
        // real position is read back first, because the platform may not put the window exactly
        // where move asked.
        QCOMPARE(f.ini("Cash", "Top"), QString::number(place.y() * 15));
        QCOMPARE(f.ini("Cash", "Left"), QString::number(place.x() * 15));
        QCOMPARE(f.ini("Cash", "01"), QStringLiteral("3"));
        // Empty, not "<missing>": the boxes without a count are written too.
        QCOMPARE(f.ini("Cash", "02"), QString());
        QCOMPARE(f.ini("Cash", "12"), QStringLiteral("12abc"));
        QCOMPARE(f.ini("Cash", "Date"), QStringLiteral("05/12/2004"));
        // The calendar page was never opened, and its start date is stored as today.
        QCOMPARE(f.ini("Calendar", "StartDate"), cash::iniDateText(QDate::currentDate()));

        f.reopen();
        QCOMPARE(f.cash->pos(), place);
        QCOMPARE(f.box(1)->text(), QStringLiteral("3"));
        // The stored "12abc" is reduced to its number when the new window recomputes. The total
        // below is 3 x 100 + 12 x 0.01 = 300.12.
        QCOMPARE(f.box(12)->text(), QStringLiteral("12"));
        QCOMPARE(f.cash->findChild<QDateEdit*>(QStringLiteral("DTPicker3"))->date(), QDate(2004, 12, 5));
        QCOMPARE(f.total(), QStringLiteral("$ 300.12"));

        // Bad stored values.
        const QString ini = f.ctx.settings.IniPath;
        iniWrite(ini, "Cash", "Left", "-300");
        // No number, so the vertical place is not restored. The test checks only x here, which
        // comes from the absolute value: 300 / 15 = 20.
        iniWrite(ini, "Cash", "Top", "abc");
        iniWrite(ini, "Cash", "01", "123456");
        iniWrite(ini, "Cash", "02", "007");
        iniWrite(ini, "Cash", "Date", "31/02/2020");
        f.reopen();
        QCOMPARE(f.cash->pos().x(), 20); // 300 twips
        // A stored count above the limit is cut to 99999, and in the next row "007" loses its
        // zeros.
        QCOMPARE(f.box(1)->text(), QStringLiteral("99999"));
        QCOMPARE(f.box(2)->text(), QStringLiteral("7"));
        // A stored date that does not exist is passed over, and the field shows the current day.
        QCOMPARE(f.cash->findChild<QDateEdit*>(QStringLiteral("DTPicker3"))->date(), QDate::currentDate());

        // More than half of the window below the screen centres it.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // This puts the top edge at the lower border of the screen, with the whole window out of
        // sight. That is past the limit of half the window, so it is centred.
        iniWrite(ini, "Cash", "Top", QString::number(screen.height() * 15));
        f.reopen();
        const int height = f.cash->frameGeometry().height();
        // One pixel of slack for the rounding between twips and pixels.
        QVERIFY(qAbs(f.cash->pos().y() - (screen.height() - height) / 2) <= 1);
    }

    void firstStartPlace() {
        CashFixture f;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize size = f.cash->frameGeometry().size();
        // No place is stored yet. With a screen of 800 and a window of 400 this gives (800 - 200)
        // / 2 = 300, not the centred 200.
        QVERIFY(qAbs(f.cash->pos().y() - (screen.height() - size.height() / 2) / 2) <= 1);
        QVERIFY(qAbs(f.cash->pos().x() - (screen.width() - size.width() / 2) / 2) <= 1);
        for (int row = 1; row <= 12; ++row)
            QVERIFY(f.box(row)->text().isEmpty());
    }

    void closeHidesWhileTheCalculatorIsVisible() {
        CashFixture f;
        f.calc->toggleCashWindow();
        QVERIFY(f.cash->isVisible());
        f.calc->showMinimized(); // a minimized calculator counts as visible
        // The toolbar action has to take the same path as the title bar's close button.
        f.cash->findChild<QAction*>(QStringLiteral("Exit"))->trigger();
        QVERIFY(!f.cash->isVisible());
        QVERIFY(!f.ctx.flags.CashShown);
        // The program goes on, so the component that makes the words must stay alive for the
        // calculator.
        QVERIFY(f.ctx.vemt.isCreated());
        QCOMPARE(f.calc->key(KeyId::PicCash)->shownState(), 1);
        // After the close the calculator's key offers to show the window again.
        QCOMPARE(f.calc->key(KeyId::PicCash)->toolTip(),
                 QStringLiteral("Show cash money and Date Calculator (Ctrl+I)"));
        QVERIFY(f.ctx.forms.cash); // kept for the next showing
    }

    // Ctrl+I on the calculator closes (hides) the window on the Calendar page and shows it again:
    // the date-paste buttons follow the clipboard at once, and the date timer runs again.
    void calendarPageShownAgain() {
        CashFixture f;
        QClipboard* clip = QGuiApplication::clipboard();
        clip->setText(QStringLiteral("ordinary words"));
        // The page is chosen while the window is still hidden, so showing it has to do the work
        // that a page switch does on a visible window.
        f.cash->selectPage(cash::Page::Calendar);
        QTest::keyClick(f.calc.get(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(f.cash->isVisible());
        QVERIFY(!f.cash->control<QAction>(cash::CashId::Paste1)->isEnabled());
        QTest::keyClick(f.calc.get(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!f.cash->isVisible());
        // A hidden window must not go on looking at the clipboard.
        QVERIFY(!f.cash->dateTimerRunning());
        // The clipboard changes while the timer is stopped. The buttons can then be right at once
        // only if showing the window checks the clipboard itself and does not wait for the first
        // tick.
        clip->setText(QStringLiteral("3/5/2004"));
        QTest::keyClick(f.calc.get(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(f.cash->isVisible());
        QVERIFY(f.cash->control<QAction>(cash::CashId::Paste1)->isEnabled());
        QVERIFY(f.cash->control<QAction>(cash::CashId::Paste2)->isEnabled());
        QVERIFY(f.cash->dateTimerRunning());
        clip->setText(QStringLiteral("ordinary words"));
        // This time the window is already open, so the change has to be noticed by the running
        // timer within a second.
        QTRY_VERIFY_WITH_TIMEOUT(!f.cash->control<QAction>(cash::CashId::Paste2)->isEnabled(), 1000);
    }

    void closeEndsTheProgramWhileTheCalculatorIsHidden() {
        CashFixture f;
        // The spy is attached before the close, since the signal is sent while close() runs.
        QSignalSpy ended(f.calc.get(), &Calc::programEnded);
        f.calc->hide();
        f.cash->show();
        f.box(5)->setText(QStringLiteral("4"));
        f.cash->close();
        QCOMPARE(ended.count(), 1);
        // With no window left to see, closing this one ends the program: the component is
        // released, and the counts are still saved.
        QVERIFY(!f.ctx.vemt.isCreated());
        QCOMPARE(f.ini("Cash", "05"), QStringLiteral("4"));
    }

    void keyTablePerPage() {
        CashFixture f;
        QVERIFY(f.showActive());
        f.fillOnes();
        f.focus(4);
        QClipboard* clip = QGuiApplication::clipboard();
        clip->setText(QStringLiteral("before"));
        // Shortcuts match the modifiers exactly. With Shift added nothing is copied, so the
        // clipboard keeps its marker text.
        QTest::keyClick(f.box(4), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clip->text(), QStringLiteral("before"));
        QTest::keyClick(f.box(4), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clip->text(), f.words());
        // Ctrl+C in the box would copy the selected count. The window takes the key first and
        // copies the words of the total.
        QCOMPARE(f.box(4)->text(), QStringLiteral("1")); // the box's own copy is not run

        clip->setText(QStringLiteral("before"));
        f.cash->selectPage(cash::Page::Calendar);
        // The page switch may have moved the focus, so the key goes through the helper and not to
        // box 4, which is on the other page.
        f.keyClick(Qt::Key_C, Qt::ControlModifier);
        const auto* end = f.cash->findChild<QCalendarWidget*>(QStringLiteral("MonthView2"));
        QCOMPARE(clip->text(),
                 QLocale().toString(end->selectedDate(), QStringLiteral("M/d/yyyy"))); // the end date
        const int tape = f.calc->tape().count();
        f.keyClick(Qt::Key_V, Qt::ControlModifier);
        // On the count page Ctrl+V sends the total to the calculator; here it pastes the end date.
        // The unchanged tape and entry state show that the calculator was not touched.
        QCOMPARE(f.calc->tape().count(), tape);
        QCOMPARE(f.calc->calcState().EntryState, EntryTyping); // the calculator is left alone
        f.keyClick(Qt::Key_L, Qt::ControlModifier);            // clears the calendar page only
        QCOMPARE(f.box(1)->text(), QStringLiteral("1"));

        f.cash->selectPage(cash::Page::Count);
        // The same key now acts on the other page, so it clears the counts and the total.
        f.keyClick(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(f.box(1)->text(), QString());
        QCOMPARE(f.total(), QStringLiteral("$ 0.00"));
        f.keyClick(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.cash->windowState() & Qt::WindowMinimized);
    }

    void toolbarRecalculatesFirst() {
        CashFixture f;
        QVERIFY(f.showActive());
        // The total below is still zero, which shows that setText alone recomputes nothing.
        f.box(7)->setText(QStringLiteral("5")); // as a paste leaves it, before any recomputation
        QCOMPARE(f.total(), QStringLiteral("$ 0.00"));
        f.cash->findChild<QAction*>(QStringLiteral("Help"))->trigger();
        // Help has nothing to do with the sums, so the recomputation comes from the toolbar
        // itself, before the button's own action: 5 x $1.
        QCOMPARE(f.total(), QStringLiteral("$ 5.00"));
        // The fixture's shell records what would be opened, so no help viewer starts.
        QCOMPARE(f.shell.opened.size(), std::size_t(1));
        QVERIFY(f.shell.opened.front().endsWith(QStringLiteral("CalcEng.hlp")));
        f.cash->Toolbar_ButtonClick(QStringLiteral("exit")); // letter case counts: nothing
        QVERIFY(f.cash->isVisible());
    }

    void pasteTotalIntoTheCalculator_data() {
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("roundTextSum");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("words");
        QTest::newRow("2 places") << 2 << 0 << "1,234.56"
                                  << "1234.56"
                                  << "One thousand two hundred thirty four dollars and fifty six cents";
        // With 6 places the panel shows the number as it is, without grouping.
        QTest::newRow("float") << 6 << 0 << "1234.56"
                               << "1234.56"
                               << "One thousand two hundred thirty four dollars and fifty six cents";
        // The total is rounded to the calculator's places, 1234.56 to 1235, and the words follow
        // the rounded number.
        QTest::newRow("0 places") << 0 << 0 << "1,235"
                                  << "1235"
                                  << "One thousand two hundred thirty five dollars and zero cents";
        // With RoundTextSum at 1 the words keep the full total although panel and entry are
        // rounded.
        QTest::newRow("0 places, words of the total")
            << 0 << 1 << "1,235"
            << "1235"
            << "One thousand two hundred thirty four dollars and fifty "
               "six cents";
    }
    void pasteTotalIntoTheCalculator() {
        QFETCH(int, places);
        QFETCH(int, roundTextSum);
        QFETCH(QString, display);
        QFETCH(QString, entry);
        QFETCH(QString, words);
        CashFixture f;
        f.ctx.settings.DecimalPlaces = std::uint8_t(places);
        f.ctx.settings.RoundTextSum = roundTextSum;
        // 12 x 100 + 20 + 10 + 2 x 2 = 1234, and 0.50 + 0.05 + 0.01 = 0.56.
        const QStringList counts = {"12", "", "1", "1", "", "2", "", "1", "", "", "1", "1"}; // 1234.56
        for (int row = 1; row <= 12; ++row)
            f.box(row)->setText(counts[row - 1]);
        f.cash->show();
        // Seven and plus leave an addition waiting, so the test can see whether the paste disturbs
        // it.
        f.calc->engine().key_w(vk::Key0 + 7);
        f.calc->engine().key_w(vk::Add);
        const int tape = f.calc->tape().count();
        // A copy, not a reference: the state is compared with its later self after the paste.
        const CalcState before = f.calc->calcState();
        // The calculator is hidden on purpose, because the paste has to bring it back.
        f.calc->hide();
        f.cash->findChild<QAction*>(QStringLiteral("Paste"))->trigger();
        QCOMPARE(f.cash->cashTotal(), 1234.56);
        QVERIFY(f.calc->isVisible());
        QCOMPARE(f.calc->panel()->text(), display);
        const CalcState& st = f.calc->calcState();
        QCOMPARE(st.EntryText, entry);
        QCOMPARE(st.EntryState, EntryResult);
        // The number must not look half typed: no point is pending and no decimals are counted, so
        // the next digit doesn't get added to its end.
        QVERIFY(!st.PointTyped);
        QCOMPARE(st.FractionDigits, 0);
        QCOMPARE(st.LastKey, std::uint8_t(1)); // the next operand, as a pasted number
        // The paste supplies an operand. It neither carries out the waiting addition nor puts a
        // line on the tape.
        QCOMPARE(st.PendingOp, before.PendingOp);
        QCOMPARE(f.calc->tape().count(), tape);
        QCOMPARE(f.calc->text_vemt()->text(), words);
        QCOMPARE(f.calc->panel()->toolTip(), words);
    }

    // 7, +, the cash window's Paste of $100, then the next key: the total is the operand of
    // the pending addition, with the tape's subtotals on or off.
    void pastedTotalIsTheNextOperand_data() {
        QTest::addColumn<bool>("subtotals");
        QTest::addColumn<QString>("keys"); // typed on the calculator after the paste
        QTest::addColumn<QString>("display");
        QTest::newRow("=, subtotals") << true << "="
                                      << "107.00";
        QTest::newRow("=, no subtotals") << false << "="
                                         << "107.00";
        // The second plus first completes 7 + 100 = 107, then 5 is added. If the paste were not
        // taken as an operand, the 100 would be lost.
        QTest::newRow("+ 5 =, subtotals") << true << "+5="
                                          << "112.00";
        QTest::newRow("+ 5 =, no subtotals") << false << "+5="
                                             << "112.00";
    }
    void pastedTotalIsTheNextOperand() {
        QFETCH(bool, subtotals);
        QFETCH(QString, keys);
        CashFixture f;
        f.ctx.settings.TapeSubtotals = subtotals;
        f.ctx.settings.DecimalPlaces = 2;
        f.box(1)->setText(QStringLiteral("1")); // one 100-dollar note
        f.cash->show();
        // Plus is sent as the keypad key and "=" as Return; digits are turned into key codes by
        // their value.
        const auto type = [&](QChar c) {
            if (c == u'+')
                QTest::keyClick(f.calc.get(), Qt::Key_Plus, Qt::KeypadModifier);
            else if (c == u'=')
                QTest::keyClick(f.calc.get(), Qt::Key_Return);
            else
                QTest::keyClick(f.calc.get(), Qt::Key(Qt::Key_0 + c.digitValue()));
        };
        type(u'7');
        type(u'+');
        f.cash->findChild<QAction*>(QStringLiteral("Paste"))->trigger();
        QCOMPARE(f.calc->panel()->text(), QStringLiteral("100.00"));
        for (QChar c : keys)
            type(c);
        // QTEST takes the expected value straight from the "display" column.
        QTEST(f.calc->panel()->text(), "display");
    }

    void optionsFromTheCashWindow() {
        CashFixture f;
        f.calc->hide();
        f.cash->show();
        // Started by hand, so the check below shows that opening the options stops it.
        f.calc->tmrAnim()->start();
        f.keyClick(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!f.cash->isVisible());
        QVERIFY(!f.calc->isVisible());
        // The flags hold what was on the screen before both windows were hidden: the cash window
        // was shown, the calculator was not.
        QVERIFY(f.ctx.flags.CashShown);
        QVERIFY(!f.ctx.flags.CalcWasShown);
        QVERIFY(!f.calc->tmrAnim()->isActive());
        QVERIFY(f.ctx.forms.options && f.ctx.forms.options->isVisible());
    }

    void pagesButtonsAndTheDateTimer() {
        CashFixture f;
        QVERIFY(f.showActive());
        const auto enabled = [&](int i) { return f.button(i)->isEnabled(); };
        for (int i : {1, 3, 5, 6, 7, 8, 16, 18, 19})
            QVERIFY2(enabled(i), qPrintable(QString::number(i)));
        // These are the copy and paste buttons for the two dates, which have no use on the count
        // page.
        for (int i : {10, 11, 13, 14})
            QVERIFY(!enabled(i));
        QVERIFY(!f.cash->dateTimerRunning());
        const QPoint place = f.cash->pos();
        const QSize countSize = f.cash->size();
        // 7065 twips at 15 to the pixel are 471 pixels.
        QCOMPARE(countSize.width(), platform::twipsToPixels(7065));

        f.cash->findChild<QTabBar*>(QStringLiteral("TS"))->setCurrentIndex(1);
        QCOMPARE(f.cash->page(), cash::Page::Calendar);
        QVERIFY(!enabled(7) && !enabled(8));
        // Only the copy buttons 10 and 13 are checked. The paste buttons 11 and 14 depend on
        // whether the clipboard holds a date.
        QVERIFY(enabled(10) && enabled(13));
        QVERIFY(f.cash->dateTimerRunning());
        QVERIFY(!f.box(1)->isVisible());
        QCOMPARE(f.cash->pos(), place); // a page switch keeps the place

        f.cash->showMinimized();
        // The window learns of the minimizing through an event, so the check waits for it.
        QTRY_VERIFY(!f.cash->dateTimerRunning());
        f.cash->showNormal();
        QTRY_VERIFY(f.cash->dateTimerRunning());

        f.cash->selectPage(cash::Page::Count);
        QVERIFY(!f.cash->dateTimerRunning());
        QVERIFY(enabled(7) && enabled(8));
        QVERIFY(!enabled(10) && !enabled(13));
        // The calendar page may have another size; coming back has to restore the first one
        // exactly.
        QCOMPARE(f.cash->size(), countSize);
        f.cash->showMinimized();
        f.cash->showNormal();
        // Restoring starts the timer only on the calendar page. Here the count page is open, so it
        // stays stopped.
        QVERIFY(!f.cash->dateTimerRunning());

        f.cash->selectPage(cash::Page::Calendar);
        f.cash->close(); // every close stops it
        QVERIFY(!f.cash->dateTimerRunning());
    }

    // The whole program: Ctrl+I shows the window; the program's end and a new start bring
    // back the counts, the place and the count date.
    void restartBringsTheStateBack() {
        // Declared outside both runs, so the second start finds the TL.INI that the first one
        // wrote.
        testing_support::TestEnv env;
        registerNumvox();
        QPoint place;
        {
            // The block ends the first run completely before the second begins; two programs must
            // not be alive on the same files.
            Run run(env);
            QCOMPARE(run.start(), StartResult::Running);
            QTest::keyClick(&run.calc(), Qt::Key_I, Qt::ControlModifier);
            CCash* cash = run.ctx.forms.cash;
            QVERIFY(cash && cash->isVisible());
            for (int row = 1; row <= 12; ++row)
                cash->control<QLineEdit>(cash::CashId::txt, row)->setText(QStringLiteral("1"));
            cash->Razchet();
            QCOMPARE(cash->findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), QStringLiteral("$188.91"));
            cash->findChild<QDateEdit*>(QStringLiteral("DTPicker3"))->setDate(QDate(2030, 7, 1));
            cash->move(60, 45);
            // Read back after the move, so the comparison uses the place the window really got.
            place = cash->pos();
            run.close(); // the calculator only hides while the cash window is open
            QVERIFY(!run.calc().isVisible());
            QCOMPARE(run.ended->count(), 0);
            // The last visible window closes here, and only now does the program end, exactly
            // once.
            cash->close();
            QCOMPARE(run.ended->count(), 1);
        }
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        CCash* cash = run.ctx.forms.cash;
        // Start-up creates the window without showing it, so the saved state can be checked before
        // anyone opens it.
        QVERIFY(cash && !cash->isVisible());
        for (int row = 1; row <= 12; ++row)
            QCOMPARE(cash->control<QLineEdit>(cash::CashId::txt, row)->text(), QStringLiteral("1"));
        QCOMPARE(cash->pos(), place);
        QCOMPARE(cash->findChild<QDateEdit*>(QStringLiteral("DTPicker3"))->date(), QDate(2030, 7, 1));
        QCOMPARE(cash->control<QLabel>(cash::CashId::lbl, 1)->text(), QStringLiteral("$ 100"));
        // The total is right without a Razchet call: loading the counts recomputes the page.
        QCOMPARE(cash->findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), QStringLiteral("$188.91"));
        run.close();
    }

    void captions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("tips"); // buttons 1, 3, 5, 6, 7, 8, 10, 11, 13, 14, 16, 18, 19
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label12");
        QTest::addColumn<bool>("currencyShown");
        QTest::addColumn<QString>("cashKeyTip");
        QTest::newRow("English") << 0 << "Count cash money. Date Calculator"
                                 << QStringList{"&Count cash", "&Date Calculator"}
                                 << QStringList{"Exit (Alt+F4)",
                                                "Show Calculator (Ctrl+Space)",
                                                "Save result (Ctrl+S)",
                                                "Clear form (Ctrl+L)",
                                                "Copy result to clipboard (Ctrl+C)",
                                                "Paste number to calculator (Ctrl+V)",
                                                "Copy start date (Ctrl+Alt+C)",
                                                "Paste start date (Ctrl+Alt+V)",
                                                "Copy end date (Ctrl+C)",
                                                "Paste end date (Ctrl+V)",
                                                "Preview (Ctrl+P)",
                                                "Option (Ctrl+O)",
                                                "Help (F1)"}
                                 << "$ 100"
                                 << "1 cent" << true << "Show cash money and Date Calculator (Ctrl+I)";
        // The rouble table needs no choice between dollars and pounds, so the currency list is
        // hidden in this language.
        QTest::newRow("Russian") << 1 << "Наличные. Календарь"
                                 << QStringList{"Считать &наличные", "&Календарь"}
                                 << QStringList{"Закрыть (Alt+F4)",
                                                "Открыть калькулятор (Ctrl+Space)",
                                                "Сохранить результат (Ctrl+S)",
                                                "Очистить данные (Ctrl+L)",
                                                "Копировать результат в буфер обмена (Ctrl+C)",
                                                "Вставить число в калькулятор (Ctrl+V)",
                                                "Копировать начальную дату (Ctrl+Alt+C)",
                                                "Вставить начальную дату (Ctrl+Alt+V)",
                                                "Копировать конечную дату (Ctrl+C)",
                                                "Вставить конечную дату (Ctrl+V)",
                                                "Просмотр (Ctrl+P)",
                                                "Настройка (Ctrl+O)",
                                                "Справка (F1)"}
                                 << "1 000 руб."
                                 << "1 коп." << false << "Показать расчёт наличных и Календарь (Ctrl+I)";
    }
    void captions() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, tips);
        QFETCH(QString, label1);
        QFETCH(QString, label12);
        QFETCH(bool, currencyShown);
        QFETCH(QString, cashKeyTip);
        CashFixture f;
        f.cash->show();
        f.fillOnes();
        // The language changes while the window is open and filled, so setLanguage has to relabel
        // a live window and not just a new one.
        f.ctx.settings.UiLanguage = language;
        if (language == 1) {
            // The dollar prefix set by the fixture would otherwise stay in front of the rouble
            // total.
            f.ctx.settings.CurrencyPrefix.clear();
            f.ctx.settings.CurrencyMask = defaultCurrencyMask(1);
        }
        setLanguage(f.ctx);
        QCOMPARE(f.cash->windowTitle(), title);
        auto* ts = f.cash->findChild<QTabBar*>(QStringLiteral("TS"));
        QCOMPARE(ts->tabText(0), tabs[0]);
        QCOMPARE(ts->tabText(1), tabs[1]);
        // The button numbers stand in the same order as the texts in the "tips" column; a change
        // in one needs the same change in the other.
        const int buttons[] = {1, 3, 5, 6, 7, 8, 10, 11, 13, 14, 16, 18, 19};
        for (int i = 0; i < 13; ++i)
            QCOMPARE(f.button(buttons[i])->toolTip(), tips[i]);
        QCOMPARE(f.cash->control<QLabel>(cash::CashId::lbl, 1)->text(), label1);
        QCOMPARE(f.cash->control<QLabel>(cash::CashId::lbl, 12)->text(), label12);
        // Visibility is asked relative to the cash window, so the answer is the list's own state
        // and not that of the windows above it.
        QCOMPARE(f.currency()->isVisibleTo(f.cash), currencyShown);
        QCOMPARE(f.calc->key(KeyId::PicCash)->toolTip(), cashKeyTip);
        // The relabelling recomputed the page in the language's table.
        QCOMPARE(f.total(),
                 language == 0 ? QStringLiteral("$ 188.91") : QStringLiteral("1,668 руб. 66 коп."));
    }
};

// These tests create real widgets, so they need the full application object and not the GUI-less
// one of the report and state tests.
QTEST_MAIN(TestCashWindow)
#include "test_cash_window.moc"
