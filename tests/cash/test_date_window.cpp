// The Calendar page on the real cash window, offscreen: the period shown for picked dates,
// the ends of the re-entrant chains, the day-of-year box, add and subtract, the popup menus
// (Copy as, Paste, Go to), the date timer's buttons, and the dates and go-to lists kept in
// TL.INI across windows.
#include "app/app_context.h"
#include "app/app_forms.h"
#include "cash/cash_commands.h"
#include "cash/ccash.h"
#include "cash/date_text.h"
#include "core/start_fixture.h"
#include "platform/ui/title_frame.h"
#include "platform/ui/up_down.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// The expected texts in these tests are written for one of these two locales. The English one is
// the default of every test, and tests that need Russian dates or Monday weeks switch the default
// to the other.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kRu(QLocale::Russian, QLocale::Russia);

// Takes year, month, day, so d(2004, 2, 29) is 29 February 2004, whatever order the locale writes
// dates in.
QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

// Owns everything one cash window needs. Members are destroyed in reverse order, after the
// destructor's body, so the window goes first, while the context and the scripted dialogs it
// points to still exist, and the test environment goes last.
struct DateWindow {
    testing_support::TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    CCash* cash = nullptr;

    // The INI text has to be on disk before open(), because the window takes its stored dates from
    // there. The path given to the settings and the one given to writeFile() must name the same
    // file, or the window would start as if nothing had been stored.
    explicit DateWindow(int language = 0, const QByteArray& ini = {}) {
        ctx.dialogs = &dialogs;
        ctx.programDir = env.programDir();
        ctx.settings.IniPath = env.programDir() + QStringLiteral("/TL.INI");
        ctx.settings.UiLanguage = language;
        if (!ini.isEmpty()) env.writeFile(QStringLiteral("program/TL.INI"), ini);
        open();
    }
    // Done in the body rather than left to the members, since ctx.dialogs is a plain pointer to a
    // member that is destroyed before ctx.
    ~DateWindow() { ctx.forms.destroyWindows(); }

    void open() {
        // The form comes from the context, so reopen() gets a new one only because it destroys the
        // windows first. The language is applied before the page is selected and the window shown.
        cash = &cashForm(ctx);
        if (ctx.settings.UiLanguage == 0)
            cash->englishCash();
        else
            cash->russianCash();
        cash->selectPage(cash::Page::Calendar);
        cash->show();
        // QVERIFY returns from open() alone. On a failure the test is marked as failed, but the
        // calling test function runs on with the window it has.
        QVERIFY(QTest::qWaitForWindowExposed(cash));
    }
    // Closes the window (which writes TL.INI) and opens a new one that reads it.
    void reopen() {
        // Control pointers taken before this call are dangling afterwards, so a test must look its
        // controls up again. The settings are kept, so the new window opens in whatever language
        // they hold by then.
        cash->close();
        ctx.forms.destroyWindows();
        open();
    }

    // The lookup matches both the object name and the type T, so a control of another class counts
    // as missing. The warning names the control before the caller uses the null pointer, which
    // tells a misspelt name from a real failure.
    template <typename T> T* get(const QString& name) const {
        T* w = cash->findChild<T*>(name);
        if (!w) qWarning("no control %s", qPrintable(name));
        return w;
    }
    QCalendarWidget* monthView(int n) const {
        return get<QCalendarWidget>(QStringLiteral("MonthView%1").arg(n));
    }
    QDateEdit* picker(int n) const { return get<QDateEdit>(QStringLiteral("DTPicker%1").arg(n)); }
    QLineEdit* box(const QString& name) const { return get<QLineEdit>(name); }
    // Works for line edits only. That includes result fields whose names begin with lbl, such as
    // lblDayBetween2, while the week numbers are real labels and are read through get<QLabel>().
    QString text(const QString& name) const { return box(name)->text(); }
    QAction* action(const QString& name) const { return get<QAction>(name); }

    // Opens a calendar's popup with the right button, as the user does.
    QMenu* popup(int n, bool onPicker) {
        // A calendar and a date edit are built from child widgets, and a real click lands on the
        // child under the mouse. The press therefore goes to that child, at coordinates local to
        // it, and the target itself is used only when no child covers its centre.
        QWidget* target = onPicker ? static_cast<QWidget*>(picker(n)) : monthView(n);
        QWidget* at = target->childAt(target->rect().center());
        if (!at) at = target;
        QTest::mousePress(at, Qt::RightButton, Qt::NoModifier, at->rect().center());
        // Month view and picker share one menu per calendar, so the test can't tell from the
        // returned pointer which of them opened it. The menu is returned even if it is hidden, so
        // a test that depends on its being open has to check isVisible().
        QMenu* menu = get<QMenu>(QStringLiteral("mnuDate%1").arg(n));
        if (menu && !menu->isVisible()) qWarning("popup not shown");
        return menu;
    }
    void closePopups() {
        // Hides the menus instead of choosing an item, so nothing is triggered and the next right
        // click starts from a closed popup.
        for (QMenu* m : cash->findChildren<QMenu*>())
            m->hide();
    }
    QStringList weekdayCounts() const {
        QStringList out;
        // Row 0 is the first day of the week, not a fixed weekday: Sunday in the US locale, Monday
        // in the Russian one.
        for (int i = 0; i < 7; ++i)
            out << text(QStringLiteral("txt1Number(%1)").arg(i));
        return out;
    }
    void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};

} // namespace

// Qt Test runs init() before each test function and each data row. A slot whose name ends in _data
// fills the table for the slot of the same name without that ending.
class TestDateWindow : public QObject {
    Q_OBJECT
  private slots:
    // The default locale is global to the process, so without this a test that switches to Russian
    // would change the expected texts of the tests after it.
    void init() { QLocale::setDefault(kUs); }
    void pickedDatesShowThePeriod();
    void arrowKeyMovesTheStart();
    void chainsEnd_data();
    void chainsEnd();
    void dayOfYearBox();
    void weekLabelFollowsTheYear();
    void focusHighlights();
    void addAndSubtract();
    void enterPressesCalculate_data();
    void enterPressesCalculate();
    void subtractOutsideTheRange();
    void copyAs_data();
    void copyAs();
    void pasteOnlyInsideTheRange();
    void pasteRussianDate();
    void toolbarAndKeys();
    void dateTimerButtons();
    void gotoTenEntries();
    void iniRoundTrip();
    void programRestartBringsDatesBack();
    void storedValuesThatAreNoDates();
};

// 2 February to 15 March 2004: 42 days, 6 weeks, every weekday 6, 13 days 1 month 0 years.
void TestDateWindow::pickedDatesShowThePeriod() {
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 2, 2));
    w.monthView(2)->setSelectedDate(d(2004, 3, 15));
    // February 2004 has 29 days: 27 days lead to 29 February and 15 more to 15 March, which makes
    // 42.
    QCOMPARE(w.text("lblDayBetween2"), QStringLiteral("42"));
    QCOMPARE(w.text("lblWeekBetween2"), QStringLiteral("6"));
    QCOMPARE(w.weekdayCounts(), QStringList(7, QStringLiteral("6")));
    // One whole month runs from 2 February to 2 March, and 13 days are left to 15 March.
    QCOMPARE(w.text("allDate"), QStringLiteral("13 day(s) 1 month(s) 0 year(s)"));
    QCOMPARE(w.picker(1)->date(), d(2004, 2, 2));
    QCOMPARE(w.picker(2)->date(), d(2004, 3, 15));
    // Day of the year: 31 + 2 = 33 for the start and 31 + 29 + 15 = 75 for the end, with the leap
    // day counted.
    QCOMPARE(w.text("txtDate1Day"), QStringLiteral("33"));
    QCOMPARE(w.text("txtDate2Day"), QStringLiteral("75"));
    // 1 January 2004 is a Thursday, so week 1 is the three days up to Saturday and week 2 starts
    // on 4 January. Ten weeks later, on 14 March, week 12 starts.
    QCOMPARE(w.get<QLabel>("lblDate2WeekNumber")->text(),
             QStringLiteral("12")); // Sunday first: week of 14 March
    // The rows begin on the locale's first day; the pickers show four-digit years.
    QCOMPARE(w.text("txt1Name(0)"), QStringLiteral("Sunday"));
    QCOMPARE(w.monthView(1)->firstDayOfWeek(), Qt::Sunday);
    QVERIFY(w.picker(1)->text().contains(QStringLiteral("2004")));
    // These are the ends of the range that the paste, subtract and stored date tests lean on. Both
    // are allowed dates themselves.
    QCOMPARE(w.monthView(1)->minimumDate(), d(1753, 1, 1));
    QCOMPARE(w.picker(2)->maximumDate(), d(2999, 12, 31));

    // Backward, and in Russian when the language is Russian at the time of the run.
    w.ctx.settings.UiLanguage = 1;
    w.monthView(1)->setSelectedDate(d(2004, 3, 15));
    w.monthView(2)->setSelectedDate(d(2004, 2, 2));
    // With the end before the start every count carries the minus sign, and so does each part of
    // the split that is not zero.
    QCOMPARE(w.text("lblDayBetween2"), QStringLiteral("-42"));
    QCOMPARE(w.weekdayCounts(), QStringList(7, QStringLiteral("-6")));
    QCOMPARE(w.text("allDate"), QStringLiteral("-13 дн. -1 мес. 0 г."));
}

void TestDateWindow::arrowKeyMovesTheStart() {
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 2, 2));
    w.monthView(2)->setSelectedDate(d(2004, 2, 2));
    // The calendar passes its focus and keys on to an inner view when it has a focus proxy. A key
    // sent to the outer widget would then miss the view that moves the selection.
    QWidget* view = w.monthView(1)->focusProxy() ? w.monthView(1)->focusProxy() : w.monthView(1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 2, 1));
    QCOMPARE(w.picker(1)->date(), d(2004, 2, 1));
    // The period started at 0 days, so moving the start back by one day gives 1. It shows that a
    // key runs the same recalculation as a date set from code.
    QCOMPARE(w.text("lblDayBetween2"), QStringLiteral("1"));
    QCOMPARE(w.text("txtDate1Day"), QStringLiteral("32"));
}

void TestDateWindow::chainsEnd_data() {
    // The number picks the case in the switch of chainsEnd(), so rows and cases have to be kept in
    // step.
    QTest::addColumn<int>("action");
    QTest::newRow("month view set from code") << 0;
    QTest::newRow("picker set from code") << 1;
    QTest::newRow("day typed") << 2;
    QTest::newRow("up-down step") << 3;
    QTest::newRow("calculate") << 4;
    QTest::newRow("paste") << 5;
}

// One action runs each handler of a calendar once or twice, never more.
void TestDateWindow::chainsEnd() {
    QFETCH(int, action);
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 1, 10));
    w.monthView(2)->setSelectedDate(d(2004, 1, 10));
    // The month view, picker and day box of a calendar update one another, so a missing stop would
    // show up as extra signals. The spies are made after the starting dates are set, and therefore
    // count only what the one action causes.
    QSignalSpy views1(w.monthView(1), &QCalendarWidget::selectionChanged);
    QSignalSpy views2(w.monthView(2), &QCalendarWidget::selectionChanged);
    QSignalSpy pickers1(w.picker(1), &QDateEdit::dateChanged);
    QSignalSpy pickers2(w.picker(2), &QDateEdit::dateChanged);
    QSignalSpy days1(w.box("txtDate1Day"), &QLineEdit::textChanged);
    QSignalSpy days2(w.box("txtDate2Day"), &QLineEdit::textChanged);
    QSignalSpy period(w.box("allDate"), &QLineEdit::textChanged);
    // Both calendars start on the same date, and each case changes just one of these two values.
    // The calendar the action does not aim at is thereby checked to have stayed where it was.
    QDate expectedStart = d(2004, 1, 10), expectedEnd = d(2004, 1, 10);
    switch (action) {
    case 0:
        w.monthView(1)->setSelectedDate(expectedStart = d(2005, 7, 1));
        break;
    case 1:
        w.picker(2)->setDate(expectedEnd = d(2003, 3, 3));
        break;
    case 2:
        w.box("txtDate1Day")->setFocus();
        // With the old text selected, the first key replaces it. The box goes from 10 to 6 and
        // then to 60, and day 60 of a leap year is 31 + 29, the 29th of February.
        w.box("txtDate1Day")->selectAll();
        QTest::keyClicks(w.box("txtDate1Day"), QStringLiteral("60"));
        expectedStart = d(2004, 2, 29);
        break;
    case 3:
        // A step of the up-down moves the day of the year from 10 to 11, and the end date has to
        // follow.
        w.get<platform::UpDown>("UpDown2")->step(1);
        expectedEnd = d(2004, 1, 11);
        break;
    case 4:
        // The result is counted from the start date, 10 January, and shown in the end calendar.
        // The start itself must not move.
        w.box("txtAddMonth")->setText(QStringLiteral("2"));
        w.get<QPushButton>("cmbAddCalculate")->click();
        expectedEnd = d(2004, 3, 10);
        break;
    case 5:
        w.setClipboard(QStringLiteral("12/25/2010"));
        // The second argument is the state of the modifier keys: 2 for Ctrl and 6 for Ctrl with
        // Alt. Throughout these tests Ctrl alone acts on the end date and Ctrl with Alt on the
        // start date.
        w.cash->Form_KeyUp('V', 2); // Ctrl+V on the Calendar page: the end date
        expectedEnd = d(2010, 12, 25);
        break;
    }
    QCOMPARE(w.monthView(1)->selectedDate(), expectedStart);
    QCOMPARE(w.monthView(2)->selectedDate(), expectedEnd);
    QCOMPARE(w.picker(1)->date(), expectedStart);
    QCOMPARE(w.picker(2)->date(), expectedEnd);
    // This is an upper bound. A spy that saw nothing passes too, and the date checks above prove
    // that the change did arrive. The start's day box is left out because typing gives it two
    // changes of its own.
    for (QSignalSpy* spy : {&views1, &views2, &pickers1, &pickers2, &days2, &period})
        QVERIFY2(spy->count() <= 2, qPrintable(QString::number(spy->count())));
    QVERIFY(days1.count() <= 3); // typing 60: two keys, each written once
    // Picker case: from 10 January 2004 back to 3 March 2003 is -313 days, so the sign is checked
    // here as well.
    QCOMPARE(w.text("lblDayBetween2"), QString::number(expectedStart.daysTo(expectedEnd)));
}

void TestDateWindow::dayOfYearBox() {
    DateWindow w;
    auto* box = w.box("txtDate1Day");
    auto* upDown = w.get<platform::UpDown>("UpDown1");
    w.monthView(1)->setSelectedDate(d(2004, 5, 5));
    // The upper limit of the up-down is the length of the shown year, and it changes with the year
    // further down.
    QCOMPARE(upDown->maximum(), 366);
    box->setFocus();
    box->selectAll();
    // Each accepted key moves the calendar at once. The 6 means 6 January for a moment, before the
    // 0 makes it 60.
    QTest::keyClicks(box, QStringLiteral("6"));
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 1, 6));
    QTest::keyClicks(box, QStringLiteral("0"));
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 2, 29));
    QCOMPARE(w.picker(1)->date(), d(2004, 2, 29));
    // A letter never reaches the box.
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("60"));

    w.monthView(1)->setSelectedDate(d(2005, 1, 10));
    // 2005 is no leap year. The limit has to be lowered when the date changes, or the up-down
    // could ask for a day that year does not have.
    QCOMPARE(upDown->maximum(), 365);
    QCOMPARE(box->text(), QStringLiteral("10"));
    box->selectAll();
    // The keys give 3, 36 and 366. Day 36 is 5 February, as 31 + 5 = 36, and that date stays when
    // the third key goes past 365.
    QTest::keyClicks(box, QStringLiteral("366"));
    // 3 and 36 were accepted; 366 is not a day of 2005.
    QCOMPARE(box->text(), QStringLiteral("36"));
    // The restored text is selected, so the next key starts a new number instead of being added to
    // the refused one.
    QCOMPARE(box->selectedText(), QStringLiteral("36"));
    QCOMPARE(w.monthView(1)->selectedDate(), d(2005, 2, 5));
    // An empty box and a 0 name no day of the year. Set from code they pass by any key filter, so
    // it is the handling of the changed text that puts the last good number back.
    box->setText(QString());
    QCOMPARE(box->text(), QStringLiteral("36"));
    box->setText(QStringLiteral("0"));
    QCOMPARE(box->text(), QStringLiteral("36"));
    QCOMPARE(w.monthView(1)->selectedDate(), d(2005, 2, 5));
}

void TestDateWindow::weekLabelFollowsTheYear() {
    DateWindow w;
    auto* week = w.get<QLabel>("lblDate1WeekNumber");
    // 10 January 2004 is the Saturday that ends week 2, counted from Sunday.
    w.monthView(1)->setSelectedDate(d(2004, 1, 10));
    QCOMPARE(week->text(), QStringLiteral("2"));
    // The day box holds 10 before and after this change, so its text does not change. A week label
    // refreshed only by a new day number would keep showing 2. In 2005 week 1 is Saturday 1
    // January alone, which puts the 10th in week 3.
    w.monthView(1)->setSelectedDate(d(2005, 1, 10)); // the same day of the year
    QCOMPARE(w.text("txtDate1Day"), QStringLiteral("10"));
    QCOMPARE(week->text(), QStringLiteral("3"));
    // A locale whose week begins on Monday numbers by ISO 8601.
    QLocale::setDefault(kRu);
    // By ISO 8601 this Saturday still belongs to week 53 of 2004. The window was opened under the
    // US locale, so the numbering must read the default locale at the time of the update.
    w.monthView(1)->setSelectedDate(d(2005, 1, 1));
    QCOMPARE(week->text(), QStringLiteral("53"));
}

void TestDateWindow::focusHighlights() {
    DateWindow w;
    w.cash->activateWindow();
    // Focus events reach a control only in the active window, so without this wait the highlights
    // could not be tested.
    QVERIFY(QTest::qWaitForWindowActive(w.cash));
    const QColor blue(0, 0, 255);
    auto* label = w.get<QLabel>("lblAddDay");
    // Taken before the box gets the focus, so that the test does not depend on the colours of the
    // platform's theme.
    const QColor normal = label->palette().color(QPalette::WindowText);
    auto* box = w.box("txtAddDay");
    box->setText(QStringLiteral("12"));
    box->setFocus();
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), blue);
    QCOMPARE(box->palette().color(QPalette::Text), blue);
    // Getting the focus also selects the whole text, so typing replaces the old number.
    QCOMPARE(box->selectedText(), QStringLiteral("12"));
    // The weekday rows highlight across a pair of controls: the focus is in the number box, and
    // the name box beside it turns blue.
    w.box("txt1Number(3)")->setFocus();
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), normal);
    QCOMPARE(w.box("txt1Name(3)")->palette().color(QPalette::Text), blue);
    w.monthView(2)->setFocus();
    QTRY_COMPARE(w.get<platform::TitleFrame>("frmDate2")->titleColour(), blue);
    QCOMPARE(w.box("txt1Name(3)")->palette().color(QPalette::Text), normal);
    w.box("txtDate1Day")->setFocus();
    // An invalid colour means that the frame has no title colour of its own, which is how the
    // highlight is taken off again.
    QTRY_VERIFY(!w.get<platform::TitleFrame>("frmDate2")->titleColour().isValid());
    // The frame's controls keep the window's type through the highlight and after it.
    QCOMPARE(w.monthView(2)->font(), w.cash->font());
    QCOMPARE(w.get<QLabel>("lblDate1Day")->palette().color(QPalette::WindowText), blue);
}

void TestDateWindow::addAndSubtract() {
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 1, 31));
    w.box("txtAddMonth")->setText(QStringLiteral("1"));
    auto* calc = w.get<QPushButton>("cmbAddCalculate");
    calc->click();
    // January 31 plus one month would be 31 February, so the day is cut to the last one of that
    // month, the 29th in 2004.
    QCOMPARE(w.monthView(2)->selectedDate(), d(2004, 2, 29));
    // If the last result were the base, the second click would lead to 29 March.
    calc->click(); // the start is the base: the same end again
    QCOMPARE(w.monthView(2)->selectedDate(), d(2004, 2, 29));

    // Enter presses Calculate; pasted text counts by its leading digits.
    w.monthView(1)->setSelectedDate(d(2004, 2, 29));
    w.box("txtAddMonth")->setText(QStringLiteral("0"));
    // setText() gets the letter in without passing through the keyboard. Calculate reads the 1 and
    // writes the cleaned number back into the box.
    w.box("txtAddYear")->setText(QStringLiteral("1y"));
    w.box("txtAddDay")->setFocus();
    QTest::keyClick(w.box("txtAddDay"), Qt::Key_Return);
    QCOMPARE(w.text("txtAddYear"), QStringLiteral("1"));
    // A year after 29 February 2004 there is no such day, so the result is cut to 28 February.
    QCOMPARE(w.monthView(2)->selectedDate(), d(2005, 2, 28));
    QCOMPARE(w.picker(2)->date(), d(2005, 2, 28));

    // From here on Calculate subtracts. The start is still 29 February 2004, and 29 days before it
    // is 31 January.
    w.get<QPushButton>("opbSub")->click();
    w.box("txtAddYear")->setText(QStringLiteral("0"));
    w.box("txtAddDay")->setText(QStringLiteral("29"));
    calc->click();
    QCOMPARE(w.monthView(2)->selectedDate(), d(2004, 1, 31));
    // None of the results so far left the range, so no message may have been shown.
    QVERIFY(w.dialogs.messages.empty());

    // Clear (the window's command on this page) zeroes the boxes and keeps the dates; so does Esc.
    w.cash->Form_KeyUp('L', 2);
    QCOMPARE(w.text("txtAddDay"), QStringLiteral("0"));
    w.box("txtAddMonth")->setText(QStringLiteral("7"));
    QTest::keyClick(w.box("txtAddMonth"), Qt::Key_Escape);
    QCOMPARE(w.text("txtAddMonth"), QStringLiteral("0"));
    QCOMPARE(w.monthView(2)->selectedDate(), d(2004, 1, 31));
}

// Calculate is the window's default button on this page: Enter presses it wherever the focus
// is, unless the control with the focus takes the key.
void TestDateWindow::enterPressesCalculate_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("tab strip") << "TS";
    QTest::newRow("no control: the window") << "";
    QTest::newRow("the - button") << "opbSub";
}

void TestDateWindow::enterPressesCalculate() {
    QFETCH(QString, focus);
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 1, 31));
    // The end starts equal to the start, so a press of Enter that calculates nothing leaves 31
    // January and fails the test.
    w.monthView(2)->setSelectedDate(d(2004, 1, 31));
    w.box("txtAddDay")->setText(QStringLiteral("3"));
    QWidget* target = w.cash;
    if (focus.isEmpty()) {
        // Clearing the focus of the window's focus widget leaves the window with none, and the key
        // is then sent to the window itself.
        if (QWidget* f = w.cash->focusWidget()) f->clearFocus();
    } else {
        target = w.get<QWidget>(focus);
        // Focus alone must not press the minus button. If it switched to subtraction, the result
        // would be 28 January instead of 3 February.
        target->setFocus(Qt::TabFocusReason);
    }
    // Checks the setup, as a key sent while some other control had the focus would prove nothing
    // about the named one.
    QCOMPARE(w.cash->focusWidget(), focus.isEmpty() ? nullptr : target);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(w.monthView(2)->selectedDate(), d(2004, 2, 3));
}

void TestDateWindow::subtractOutsideTheRange() {
    for (int language : {0, 1}) {
        DateWindow w(language);
        w.monthView(1)->setSelectedDate(d(2004, 6, 15));
        // The end differs from the start on purpose, so that the reset of the end date checked
        // below can be told from an end that was simply left alone.
        w.monthView(2)->setSelectedDate(d(2004, 8, 1));
        w.get<QPushButton>("opbSub")->click();
        // Three hundred years before 2004 is already 1704, below the lower end of 1753, and the
        // 999999 days go some 2700 years further back.
        w.box("txtAddYear")->setText(QStringLiteral("300"));
        w.box("txtAddDay")->setText(QStringLiteral("999999"));
        w.get<QPushButton>("cmbAddCalculate")->click();
        // A wrong count returns from the test here, which keeps the next line from taking the
        // front of an empty list.
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        const auto& m = w.dialogs.messages.front();
        QCOMPARE(m.icon, platform::MsgIcon::Critical);
        QCOMPARE(m.title, language == 0 ? QStringLiteral("Calculator - Error")
                                        : QStringLiteral("Calculator - Ошибка"));
        QCOMPARE(m.text,
                 language == 0
                     ? QStringLiteral("A date was specified that does not fall within the possible "
                                      "importances. Take other number")
                     : QStringLiteral("Диапозон даты выходит за допустимые границы. Введите другое число"));
        for (const char* box : {"txtAddDay", "txtAddMonth", "txtAddYear"})
            QCOMPARE(w.text(box), QStringLiteral("0"));
        // After the error the end goes to the start date rather than back to 1 August, so the
        // period becomes 0 and agrees with the boxes, which now hold zeros.
        QCOMPARE(w.monthView(2)->selectedDate(), d(2004, 6, 15));
        QCOMPARE(w.text("lblDayBetween2"), QStringLiteral("0"));
        QVERIFY(w.get<QPushButton>("cmbAddCalculate")->isEnabled());
    }
}

void TestDateWindow::copyAs_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    // The four texts of a row stand in the order of the item names in copyAs(): Short, Medium,
    // MediumLong, Long.
    QTest::newRow("en_US") << kUs
                           << QStringList{"3/5/2004", "05-Mar-2004", "05 March 2004",
                                          "Friday, March 5, 2004"};
    QTest::newRow("ru_RU") << kRu
                           << QStringList{"05.03.2004", "05-мар.-2004", "05 марта 2004",
                                          "пятница, 5 марта 2004 г."};
}

void TestDateWindow::copyAs() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    // Has to come before the window is made, so that the window and its menus work in the row's
    // locale from the start.
    QLocale::setDefault(locale);
    DateWindow w;
    w.monthView(2)->setSelectedDate(d(2004, 3, 5));
    QMenu* menu = w.popup(2, false);
    QVERIFY(menu && menu->isVisible());
    const char* items[] = {"Short", "Medium", "MediumLong", "Long"};
    for (int i = 0; i < 4; ++i) {
        QAction* item = w.action(QStringLiteral("mnuDateCopy2%1").arg(QLatin1String(items[i])));
        // The item shows the very text it will copy, so caption and clipboard are compared with
        // the same string.
        QCOMPARE(item->text(), texts[i]);
        item->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), texts[i]);
    }
    // The end menu names the window's keys beside its items; the keys act through the key table.
    QCOMPARE(w.action("mnuDateToday2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(w.action("mnuDatePaste2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    w.closePopups();
    // Ctrl+C on the Calendar page copies the end date's short form; Ctrl+Alt+C the start's.
    w.monthView(1)->setSelectedDate(d(2001, 12, 24));
    w.cash->Form_KeyUp('C', 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), texts[0]);
    w.cash->Form_KeyUp('C', 6);
    // The expected text comes from the program's own formatter for the row's locale, so this line
    // tests which date is copied. The form itself is checked against fixed texts above.
    QCOMPARE(QGuiApplication::clipboard()->text(), dates::shortDateText(d(2001, 12, 24), locale));
}

void TestDateWindow::pasteOnlyInsideTheRange() {
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 1, 10));
    // Before 1753: the month view's popup refuses it, the picker's offers it and nothing changes.
    w.setClipboard(QStringLiteral("1/1/1700"));
    w.popup(1, false);
    // Both popups use the same Paste action, and its state depends on which control was clicked.
    // It is therefore read after each opening.
    QVERIFY(!w.action("mnuDatePaste1")->isEnabled());
    w.closePopups();
    w.popup(1, true);
    // Must be checked before trigger(), because triggering a disabled action does nothing and the
    // unchanged date below would then prove nothing.
    QVERIFY(w.action("mnuDatePaste1")->isEnabled());
    w.action("mnuDatePaste1")->trigger();
    w.closePopups();
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 1, 10));
    w.cash->Form_KeyUp('V', 6); // Ctrl+Alt+V: the start date
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 1, 10));

    // Words: Paste disabled in both popups, the keys change nothing.
    w.setClipboard(QStringLiteral("ordinary words"));
    for (bool onPicker : {false, true}) {
        w.popup(1, onPicker);
        QVERIFY(!w.action("mnuDatePaste1")->isEnabled());
        w.closePopups();
    }
    w.cash->Form_KeyUp('V', 2);
    w.cash->Form_KeyUp('V', 6);
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 1, 10));

    // A date inside the range, with blanks around it, by the menu.
    w.setClipboard(QStringLiteral(" 12/31/2999 "));
    w.popup(1, false);
    QVERIFY(w.action("mnuDatePaste1")->isEnabled());
    w.action("mnuDatePaste1")->trigger();
    w.closePopups();
    QCOMPARE(w.monthView(1)->selectedDate(), d(2999, 12, 31));
    QCOMPARE(w.picker(1)->date(), d(2999, 12, 31));
    // 2999 is not a leap year, so 31 December is day 365.
    QCOMPARE(w.text("txtDate1Day"), QStringLiteral("365"));
}

void TestDateWindow::pasteRussianDate() {
    // Locale and interface language are set separately: the locale decides how dates are read and
    // where weeks begin, the language picks the captions.
    QLocale::setDefault(kRu);
    DateWindow w(1);
    w.setClipboard(QStringLiteral("31.12.2004"));
    for (int n : {1, 2}) {
        // Calendar 1 is tried through its month view and calendar 2 through its picker, so both
        // kinds of control get a date in the Russian order of day, month, year.
        w.popup(n, n == 2);
        QVERIFY(w.action(QStringLiteral("mnuDatePaste%1").arg(n))->isEnabled());
        w.action(QStringLiteral("mnuDatePaste%1").arg(n))->trigger();
        w.closePopups();
        QCOMPARE(w.monthView(n)->selectedDate(), d(2004, 12, 31));
    }
    // Russian load: weeks start on Monday, the rows with the locale's Monday.
    QCOMPARE(w.monthView(1)->firstDayOfWeek(), Qt::Monday);
    // QLocale numbers the days from Monday = 1 to Sunday = 7, so row 0 is compared with day 1.
    QCOMPARE(w.text("txt1Name(0)"), kRu.dayName(1));
    QCOMPARE(w.action("mnuDateToday1")->text(), QStringLiteral("Се&годня"));
    QCOMPARE(w.action("mnuDate1AddDate")->text(), QStringLiteral("&Добавить дату"));
}

// The Calendar rows of the window's toolbar and key table act on the two calendars.
void TestDateWindow::toolbarAndKeys() {
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 2, 2));
    // The two dates differ, so each toolbar button is shown to act on its own calendar.
    w.monthView(2)->setSelectedDate(d(2004, 3, 15));
    w.cash->Toolbar_ButtonClick(QStringLiteral("Copy1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2/2/2004"));
    w.cash->Toolbar_ButtonClick(QStringLiteral("Copy2"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3/15/2004"));
    // A copy pastes back as the same date, in any century: Ctrl+Alt+C, then Ctrl+V.
    w.monthView(1)->setSelectedDate(d(1905, 6, 7));
    w.cash->Form_KeyUp('C', 6);
    w.cash->Form_KeyUp('V', 2);
    QCOMPARE(w.monthView(2)->selectedDate(), d(1905, 6, 7));
    // Pasting is not limited to the short form. This is the day, full month name and year that the
    // copy menu offers, and the next text is the long form with the weekday.
    w.setClipboard(QStringLiteral("05 July 2010"));
    w.cash->Toolbar_ButtonClick(QStringLiteral("Paste1"));
    QCOMPARE(w.monthView(1)->selectedDate(), d(2010, 7, 5));
    w.setClipboard(QStringLiteral("Monday, July 5, 2010"));
    w.cash->Toolbar_ButtonClick(QStringLiteral("Paste2"));
    QCOMPARE(w.monthView(2)->selectedDate(), d(2010, 7, 5));
    QCOMPARE(w.text("lblDayBetween2"), QStringLiteral("0"));
    // Ctrl+Alt+D and Ctrl+D: today.
    w.cash->Form_KeyUp('D', 6);
    QCOMPARE(w.monthView(1)->selectedDate(), QDate::currentDate());
    QCOMPARE(w.picker(1)->date(), QDate::currentDate());
    w.cash->Form_KeyUp('D', 2);
    QCOMPARE(w.monthView(2)->selectedDate(), QDate::currentDate());
    QCOMPARE(w.text("lblDayBetween2"), QStringLiteral("0"));
    // On the Count cash page the date keys do nothing to the calendars.
    w.cash->selectPage(cash::Page::Count);
    // The clipboard holds a valid date inside the range, so the page is the only reason left for
    // the start date to stay.
    w.setClipboard(QStringLiteral("1/1/2000"));
    w.cash->Form_KeyUp('V', 6);
    QCOMPARE(w.monthView(1)->selectedDate(), QDate::currentDate());
}

void TestDateWindow::dateTimerButtons() {
    DateWindow w;
    QAction* paste1 = w.cash->control<QAction>(cash::CashId::Paste1);
    QAction* paste2 = w.cash->control<QAction>(cash::CashId::Paste2);
    w.setClipboard(QStringLiteral("1/1/1700")); // reads as a date, though no calendar takes it
    // The buttons are refreshed by a timer and not by the clipboard change itself, so the test
    // polls for up to a second.
    QTRY_VERIFY_WITH_TIMEOUT(paste1->isEnabled() && paste2->isEnabled(), 1000);
    w.setClipboard(QStringLiteral("ordinary words"));
    // Also sets up the next step, which needs the buttons to be disabled before the long text
    // arrives.
    QTRY_VERIFY_WITH_TIMEOUT(!paste1->isEnabled() && !paste2->isEnabled(), 1000);
    // Blanks around a date are accepted elsewhere, as in pasteOnlyInsideTheRange(), but here 300
    // of them come first and the text is not taken as a date.
    w.setClipboard(QString(300, u' ') + QStringLiteral("3/5/2004"));
    // A fixed wait is needed because the buttons are expected to stay as they are. A polling check
    // would pass at once, before the timer had looked at the new text.
    QTest::qWait(400);
    QVERIFY(!paste1->isEnabled());
    w.setClipboard(QStringLiteral("3/5/2004"));
    QTRY_VERIFY_WITH_TIMEOUT(paste2->isEnabled(), 1000);
    // The Count cash page stops the timer and disables them.
    w.cash->selectPage(cash::Page::Count);
    // No waiting here: leaving the page must disable the buttons at once, since no later tick
    // would do it.
    QVERIFY(!paste1->isEnabled());
    QVERIFY(!w.cash->dateTimerRunning());
}

void TestDateWindow::gotoTenEntries() {
    DateWindow w;
    // The entries are numbered from 1 to 10, and an unused one exists but is hidden. That is why
    // the tests ask for visibility and not for a null pointer.
    auto gotoEntry = [&](int i) { return w.action(QStringLiteral("mnuDate1goto(%1)").arg(i)); };
    // An empty list shows Add date alone.
    w.popup(1, false);
    QVERIFY(w.action("mnuDate1AddDate")->isEnabled());
    QVERIFY(!w.action("mnuDate1Sep3")->isVisible());
    for (int i = 1; i <= 10; ++i)
        QVERIFY(!gotoEntry(i)->isVisible());
    w.closePopups();

    // Fills every place with a different date in order, so entry i holds day i of January.
    for (int day = 1; day <= 10; ++day) {
        w.monthView(1)->setSelectedDate(d(2004, 1, day));
        w.action("mnuDate1AddDate")->trigger();
    }
    QCOMPARE(gotoEntry(1)->text(), QStringLiteral("01 January 2004"));
    QCOMPARE(gotoEntry(10)->text(), QStringLiteral("10 January 2004"));
    // The calendar's date is in the list: its entry is grey and Add date disabled.
    w.popup(1, false);
    QVERIFY(w.action("mnuDate1Sep3")->isVisible());
    QVERIFY(!w.action("mnuDate1AddDate")->isEnabled());
    QVERIFY(gotoEntry(10)->isVisible() && !gotoEntry(10)->isEnabled());
    QVERIFY(gotoEntry(3)->isVisible() && gotoEntry(3)->isEnabled());
    // Entry 3 is 3 January. Going to it has to move the month view and the day box together.
    gotoEntry(3)->trigger();
    w.closePopups();
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 1, 3));
    QCOMPARE(w.text("txtDate1Day"), QStringLiteral("3"));

    // A full list drops its oldest entry for a new date.
    w.monthView(1)->setSelectedDate(d(2004, 2, 1));
    // At the last opening Add date was disabled, because 10 January was in the list. Opening the
    // popup for the new date enables it again, and without that trigger() would do nothing.
    w.popup(1, false);
    w.action("mnuDate1AddDate")->trigger();
    w.closePopups();
    // The entries move up by one: 1 January drops out, 2 January becomes entry 1, and the new date
    // takes the tenth place.
    QCOMPARE(gotoEntry(1)->text(), QStringLiteral("02 January 2004"));
    QCOMPARE(gotoEntry(10)->text(), QStringLiteral("01 February 2004"));
    // The end calendar's list is its own.
    w.popup(2, true);
    QVERIFY(!w.action("mnuDate2goto(1)")->isVisible());
    w.closePopups();
}

void TestDateWindow::iniRoundTrip() {
    DateWindow w;
    w.monthView(1)->setSelectedDate(d(2004, 2, 2));
    w.monthView(2)->setSelectedDate(d(2004, 12, 5));
    w.action("mnuDate2AddDate")->trigger();
    // The lowest allowed date goes through the list and the file, and then the start is set back,
    // so the stored start and the stored entry differ.
    w.monthView(1)->setSelectedDate(d(1753, 1, 1));
    w.action("mnuDate1AddDate")->trigger();
    w.monthView(1)->setSelectedDate(d(2004, 2, 2));
    w.reopen();
    // Read after the reopening, because closing the window is what writes the file.
    const QString ini = QString::fromUtf8(testing_support::TestEnv::readFile(w.ctx.settings.IniPath));
    QVERIFY2(ini.contains(QStringLiteral("StartDate=02/02/2004")), qPrintable(ini));
    // The file holds day, month, year even under the US locale. The 5th of December shows the
    // order, which 02/02/2004 cannot.
    QVERIFY2(ini.contains(QStringLiteral("EndDate=05/12/2004")), qPrintable(ini));
    QVERIFY2(ini.contains(QStringLiteral("1=01 January 1753")), qPrintable(ini));
    QCOMPARE(w.monthView(1)->selectedDate(), d(2004, 2, 2));
    QCOMPARE(w.monthView(2)->selectedDate(), d(2004, 12, 5));
    QCOMPARE(w.picker(2)->date(), d(2004, 12, 5));
    // 335 days come before December in a leap year, so the 5th is day 340.
    QCOMPARE(w.text("txtDate2Day"), QStringLiteral("340"));
    // The period is not merely blank after loading: it is worked out from the restored dates, 340
    // - 33 = 307 days.
    QCOMPARE(w.text("lblDayBetween2"), QString::number(d(2004, 2, 2).daysTo(d(2004, 12, 5))));
    QCOMPARE(w.action("mnuDate1goto(1)")->text(), QStringLiteral("01 January 1753"));
    QCOMPARE(w.action("mnuDate2goto(1)")->text(), QStringLiteral("05 December 2004"));
    QVERIFY(!w.action("mnuDate1goto(2)")->isVisible());
    w.popup(2, false);
    QVERIFY(w.action("mnuDate2goto(1)")->isVisible());
    // The restored list is compared with the restored end date, which is in it, so the date cannot
    // be added twice.
    QVERIFY(!w.action("mnuDate2AddDate")->isEnabled());
    w.closePopups();
}

void TestDateWindow::programRestartBringsDatesBack() {
    // Declared outside both runs so that its folder, and the TL.INI in it, outlives the first
    // program and is found by the second.
    testing_support::TestEnv env;
    registerNumvox();
    auto view = [](CCash* cash, int n) {
        return cash->findChild<QCalendarWidget*>(QStringLiteral("MonthView%1").arg(n));
    };
    {
        // The inner block ends the first run completely before the second one starts on the same
        // files.
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        QTest::keyClick(&run.calc(), Qt::Key_I, Qt::ControlModifier);
        CCash* cash = run.ctx.forms.cash;
        QVERIFY(cash && cash->isVisible());
        cash->selectPage(cash::Page::Calendar);
        view(cash, 1)->setSelectedDate(d(2004, 2, 2));
        view(cash, 2)->setSelectedDate(d(2004, 3, 15));
        cash->findChild<QAction*>(QStringLiteral("mnuDate2AddDate"))->trigger();
        run.close(); // the calculator only hides while the cash window is open
        // With the calculator already hidden, closing this last window ends the program, and it
        // has to report that exactly once.
        cash->close();
        QCOMPARE(run.ended->count(), 1);
    }
    Run run(env);
    QCOMPARE(run.start(), StartResult::Running);
    CCash* cash = run.ctx.forms.cash;
    QVERIFY(cash);
    QCOMPARE(view(cash, 1)->selectedDate(), d(2004, 2, 2));
    QCOMPARE(view(cash, 2)->selectedDate(), d(2004, 3, 15));
    QCOMPARE(cash->findChild<QLineEdit*>(QStringLiteral("lblDayBetween2"))->text(), QStringLiteral("42"));
    QCOMPARE(cash->findChild<QLineEdit*>(QStringLiteral("allDate"))->text(),
             QStringLiteral("13 day(s) 1 month(s) 0 year(s)"));
    QCOMPARE(cash->findChild<QAction*>(QStringLiteral("mnuDate2goto(1)"))->text(),
             QStringLiteral("15 March 2004"));
    run.close();
}

void TestDateWindow::storedValuesThatAreNoDates() {
    // The start cannot be read at all. The end reads as 31 December 1752, one day before the range
    // begins. In the list, entry 1 is no date, entry 2 is absent and entry 3 is good.
    const QByteArray ini = "[Calendar]\r\nStartDate=not a date\r\nEndDate=31/12/1752\r\n"
                           "[DateGoto1]\r\n1=junk\r\n3=05 March 2004\r\n";
    DateWindow w(0, ini);
    // Refused stored dates leave the calendars as they were (today); the pickers follow them.
    QCOMPARE(w.monthView(1)->selectedDate(), QDate::currentDate());
    QCOMPARE(w.monthView(2)->selectedDate(), QDate::currentDate());
    QCOMPARE(w.picker(1)->date(), QDate::currentDate());
    QCOMPARE(w.text("lblDayBetween2"), QStringLiteral("0"));
    // Entry 1 stays free, entry 3 shows without the separator; Add date fills entry 1.
    w.popup(1, false);
    QVERIFY(!w.action("mnuDate1goto(1)")->isVisible());
    QVERIFY(w.action("mnuDate1goto(3)")->isVisible());
    // The separator is hidden even though an entry shows below it. In an ordinary filled list,
    // where entry 1 is in use, it is visible.
    QVERIFY(!w.action("mnuDate1Sep3")->isVisible());
    w.closePopups();
    w.action("mnuDate1AddDate")->trigger();
    // The new date goes into the first free place, not after the last used entry, so entry 3 keeps
    // its number.
    QCOMPARE(w.action("mnuDate1goto(1)")->text(), QLocale().toString(QDate::currentDate(), "dd MMMM yyyy"));
    // The value that is no date stays in the file, as nothing removes a key.
    w.reopen();
    const QString text = QString::fromUtf8(testing_support::TestEnv::readFile(w.ctx.settings.IniPath));
    // Entry 3 must keep its number through the rewrite as well. Closing the gap at entry 2 would
    // move it and fail both checks.
    QVERIFY2(text.contains(QStringLiteral("3=05 March 2004")), qPrintable(text));
    QCOMPARE(w.action("mnuDate1goto(3)")->text(), QStringLiteral("05 March 2004"));
}

// Creates the application object that widgets need and runs the test slots. The moc include after
// it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDateWindow)
#include "test_date_window.moc"
