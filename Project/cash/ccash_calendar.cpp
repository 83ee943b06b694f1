// The Calendar page of the cash window: its controls in frmDate1, frmDate3, frmDate2 and
// frmDateAdd, the keeping in step of each calendar, computePeriod, the add/subtract group,
// the focus highlights, and the page's part of the window's load, close and layout.
#include "cash/ccash_calendar.h"

#include "cash/cash_counter.h"
#include "cash/ccash.h"
#include "cash/date_text.h"
#include "core/run_context.h"
#include "platform/locale/user_locale.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/title_frame.h"
#include "platform/ui/twips.h"
#include "platform/ui/twips_place.h"
#include "platform/ui/up_down.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using platform::placeTwips;
using platform::twipsOf;

namespace {

// Design places in twips.
constexpr double kMonthViewTop = 240;
// Rows of kRowHeight 285 stand kResultPitch 300 apart, which leaves 15 twips between two result
// rows. A row height above 300 would make them overlap.
constexpr double kPickerHeight = 315, kRowHeight = 285, kRowGap = 60;
constexpr double kUpDownWidth = 255;
constexpr double kResultsWidth = 3000, kResultLeft = 100, kResultLabelWidth = 1450, kResultPitch = 300;
// The pitch counts from left edge to left edge, so the add boxes stand at 100, 1100 and 2100 with
// 100 twips between them.
constexpr double kAddBoxWidth = 900, kAddBoxLeft = 100, kAddBoxPitch = 1000;
constexpr double kAddFrameWidth = 5800, kToggleWidth = 375, kCalculateWidth = 1300;

// Read-only rather than disabled, so the box still takes the focus and its text can be selected
// and copied.
QLineEdit* readOnlyBox(QWidget* parent, const QString& name, bool right) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    if (right) box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* label(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// Writes only a differing text, as every step of the page does, so the change it raises ends.
void setTextIfDiffers(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

// The number is capped at 1,000,000 while it is still a qint64, because a larger one could change
// its value in the cast to int.
int dayReader(const QString& text) {
    return static_cast<int>(std::min<qint64>(dates::leadingNumber(text), 1'000'000));
}

} // namespace

// The order matters. buildResults comes first because buildCalendar ends in layoutFrame, which
// reads frmDate3_ and resultsHeight_. The numbered members are only second names for the controls
// held in start and end, so they are copied once both calendars are built.
CalendarPage::CalendarPage(CCash& window, RunContext& ctx, QGroupBox* frmDate1, QGroupBox* frmDate3,
                           QGroupBox* frmDate2, QGroupBox* frmDateAdd)
    : window_(window), ctx_(ctx) {
    start.list = 1;
    end.list = 2;
    buildResults(frmDate3);
    buildCalendar(start, frmDate1, "1");
    buildCalendar(end, frmDate2, "2");
    MonthView1 = start.monthView;
    MonthView2 = end.monthView;
    DTPicker1 = start.picker;
    DTPicker2 = end.picker;
    txtDate1Day = start.dayBox;
    txtDate2Day = end.dayBox;
    UpDown1 = start.upDown;
    UpDown2 = end.upDown;
    lblDate1Day = start.dayLabel;
    lblDate2Day = end.dayLabel;
    lblDate1Week = start.weekLabel;
    lblDate2Week = end.weekLabel;
    lblDate1WeekNumber = start.weekNumber;
    lblDate2WeekNumber = end.weekNumber;
    // These pointers lead into this object's own members. They must be set before a change handler
    // runs, as yearStep and txtDateDay_Change dereference them without a test.
    start.yearRow = &YearTable[0];
    end.yearRow = &YearTable[1];
    start.acceptedDay = &AcceptedStartDay;
    end.acceptedDay = &AcceptedEndDay;
    buildAddGroup(frmDateAdd);
    buildMenu(start);
    buildMenu(end);
    mnuDate1 = start.menu;
    mnuDate2 = end.menu;
}

// Fills c and connects its controls. The lambdas keep a reference to c, so it must live as long as
// the page does, as the members start and end do. The first values are written before the
// connections are made, so no handler runs while yearRow and acceptedDay are still null.
void CalendarPage::buildCalendar(Calendar& c, QGroupBox* frame, const char* n) {
    const QString num = QString::fromLatin1(n);
    c.frame = frame;
    c.monthView = new QCalendarWidget(frame);
    c.monthView->setObjectName(QStringLiteral("MonthView") + num);
    // The picker below gets the same range. With different ranges one control could hold a date
    // that the other refuses, and the two would not agree.
    c.monthView->setDateRange(dates::calendarFirst(), dates::calendarLast());
    // The page shows its own week numbers beside the calendar.
    c.monthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c.picker = new QDateEdit(frame);
    c.picker->setObjectName(QStringLiteral("DTPicker") + num);
    c.picker->setDateRange(dates::calendarFirst(), dates::calendarLast());
    c.picker->setCalendarPopup(true);
    c.picker->setDisplayFormat(dates::pickerFormat(platform::userLocale()));
    c.picker->setDate(c.monthView->selectedDate());
    c.dayLabel = label(frame, QStringLiteral("lblDate%1Day").arg(num));
    c.dayBox = new QLineEdit(frame);
    c.dayBox->setObjectName(QStringLiteral("txtDate%1Day").arg(num));
    // Three characters are enough, as a day of the year is at most 366.
    c.dayBox->setMaxLength(3);
    c.dayBox->setText(QStringLiteral("0"));
    c.upDown = new platform::UpDown(frame);
    c.upDown->setObjectName(QStringLiteral("UpDown") + num);
    c.upDown->setReader(dayReader);
    c.weekLabel = label(frame, QStringLiteral("lblDate%1Week").arg(num));
    c.weekNumber = label(frame, QStringLiteral("lblDate%1WeekNumber").arg(num));
    c.weekNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // A value set from code runs the same handler as the user's change.
    connect(c.monthView, &QCalendarWidget::selectionChanged, this, [this, &c] { MonthView_SelChange(c); });
    connect(c.picker, &QDateEdit::dateChanged, this, [this, &c] { DTPicker_Change(c); });
    connect(c.dayBox, &QLineEdit::textChanged, this, [this, &c] { txtDateDay_Change(c); });
    for (QWidget* w : {static_cast<QWidget*>(c.monthView), static_cast<QWidget*>(c.picker),
                       static_cast<QWidget*>(c.dayBox)})
        watch(w);
    // Needs the results frame already measured, see the constructor.
    layoutFrame(c);
}

// Stacks nine rows of two controls and then allDate over the full width. With the constants as
// they are, the right column starts at 100 + 1450 + 50 = 1600 and is 3000 - 1600 - 100 = 1300
// wide.
void CalendarPage::buildResults(QGroupBox* frame) {
    const auto f = twipsOf(frame);
    placeTwips(frame, f.left, f.top, kResultsWidth, f.height);
    const double boxLeft = kResultLeft + kResultLabelWidth + 50;
    const double boxWidth = kResultsWidth - boxLeft - kResultLeft;
    double top = 300;
    // Places one pair side by side and moves top down by a pitch, so the order of the calls is the
    // order on screen.
    auto row = [&](QWidget* left, QWidget* right) {
        placeTwips(left, kResultLeft, top, kResultLabelWidth, kRowHeight);
        placeTwips(right, boxLeft, top, boxWidth, kRowHeight);
        top += kResultPitch;
    };
    lblDayBetween1 = label(frame, QStringLiteral("lblDayBetween1"));
    lblDayBetween2 = readOnlyBox(frame, QStringLiteral("lblDayBetween2"), true);
    row(lblDayBetween1, lblDayBetween2);
    lblWeekBetween1 = label(frame, QStringLiteral("lblWeekBetween1"));
    lblWeekBetween2 = readOnlyBox(frame, QStringLiteral("lblWeekBetween2"), true);
    row(lblWeekBetween1, lblWeekBetween2);
    for (int i = 0; i < 7; ++i) {
        txt1Name[i] = readOnlyBox(frame, QStringLiteral("txt1Name(%1)").arg(i), false);
        txt1Number[i] = readOnlyBox(frame, QStringLiteral("txt1Number(%1)").arg(i), true);
        row(txt1Name[i], txt1Number[i]);
    }
    allDate = readOnlyBox(frame, QStringLiteral("allDate"), true);
    placeTwips(allDate, kResultLeft, top, kResultsWidth - 2 * kResultLeft, kRowHeight);
    frmDate3_ = frame;
    // After nine rows top is 300 + 9 * 300 = 3000, so the height comes to 3000 + 285 + 150 = 3435.
    // layoutFrame uses it as the least height of a calendar's frame.
    resultsHeight_ = top + kRowHeight + 150;
    placeTwips(frame, f.left, f.top, kResultsWidth, resultsHeight_);
    // Finds the boxes through the frame, so it has to come after the last of them is created.
    for (QWidget* w : frame->findChildren<QLineEdit*>())
        watch(w);
}

// Puts the three number boxes in an inner frame and the sign and command buttons to its right. The
// boxes start at 0, which adds nothing to a date.
void CalendarPage::buildAddGroup(QGroupBox* frame) {
    const auto f = twipsOf(frame);
    placeTwips(frame, f.left, f.top, kAddFrameWidth, f.height);
    frmCalendarResult = new QGroupBox(frame);
    frmCalendarResult->setObjectName(QStringLiteral("frmCalendarResult"));
    placeTwips(frmCalendarResult, 100, 120, 3 * kAddBoxPitch + 100, f.height - 200);
    auto box = [&](const char* name, const char* labelName, int column, int maxLength, QLabel** l) {
        *l = label(frmCalendarResult, QString::fromLatin1(labelName));
        auto* b = new QLineEdit(frmCalendarResult);
        b->setObjectName(QString::fromLatin1(name));
        b->setAlignment(Qt::AlignRight);
        b->setMaxLength(maxLength);
        b->setText(QStringLiteral("0"));
        const double left = kAddBoxLeft + column * kAddBoxPitch;
        placeTwips(*l, left, 150, kAddBoxWidth, kRowHeight);
        placeTwips(b, left, 150 + kRowHeight + 30, kAddBoxWidth, kPickerHeight);
        watch(b);
        return b;
    };
    txtAddDay = box("txtAddDay", "lblAddDay", 0, 6, &lblAddDay);
    txtAddMonth = box("txtAddMonth", "lblAddMonth", 1, 5, &lblAddMonth);
    txtAddYear = box("txtAddYear", "lblAddYear", 2, 5, &lblAddYear);

    // This gives 3350, so the plus button stands at 3350, the minus button at 3755 and Calculate
    // from 4250 to 5550, inside the frame's 5800.
    const double buttonsLeft = 100 + 3 * kAddBoxPitch + 250;
    auto toggle = [&](const char* name, const char* caption, double left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        // Auto-exclusive buttons with the same parent form one group, so checking one sign
        // releases the other. That is why cmbAddCalculate_Click needs to read only opbSub.
        b->setAutoExclusive(true);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        placeTwips(b, left, 330, kToggleWidth, kToggleWidth);
        return b;
    };
    opbAdd = toggle("opbAdd", "+", buttonsLeft);
    opbSub = toggle("opbSub", "-", buttonsLeft + kToggleWidth + 30);
    opbAdd->setChecked(true);
    cmbAddCalculate = new QPushButton(frame);
    cmbAddCalculate->setObjectName(QStringLiteral("cmbAddCalculate"));
    cmbAddCalculate->setText(QStringLiteral("Calc&ulate"));
    placeTwips(cmbAddCalculate, buttonsLeft + 2 * kToggleWidth + 150, 330, kCalculateWidth, kToggleWidth);
    cmbAddClear = new QPushButton(frame);
    cmbAddClear->setObjectName(QStringLiteral("cmbAddClear"));
    cmbAddClear->setText(QStringLiteral("C&lear"));
    // The button stays hidden. Its handler is reached through Esc in eventFilter and through
    // CCash::clearCalendarPage, both of which call it directly.
    cmbAddClear->hide();
    connect(cmbAddCalculate, &QPushButton::clicked, this, [this] { cmbAddCalculate_Click(); });
    connect(cmbAddClear, &QPushButton::clicked, this, [this] { cmbAddClear_Click(); });
    for (QWidget* w : {static_cast<QWidget*>(opbAdd), static_cast<QWidget*>(opbSub),
                       static_cast<QWidget*>(cmbAddCalculate)})
        watch(w);
}

// The descendants get the filter too, because Qt sends mouse, key and focus events to the inner
// widget, such as the line edit inside a picker. Only children that exist at this call are
// covered, so call it after the control is complete.
void CalendarPage::watch(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* child : w->findChildren<QWidget*>())
        child->installEventFilter(this);
}

// ---- layout: steps 1 and 2 of the page layout, for one frame ----

void CalendarPage::layoutFrame(Calendar& c) {
    // All widths follow from the month view's preferred size, converted from pixels to twips. The
    // frame's left and top stay as they are; only its size changes.
    const QSize mv = c.monthView->sizeHint();
    const double mvWidth = platform::pixelsToTwips(mv.width());
    const double mvHeight = platform::pixelsToTwips(mv.height());
    const auto f = twipsOf(c.frame);
    const double frameWidth = mvWidth + 100;
    const double mvLeft = (frameWidth - mvWidth) / 2;
    placeTwips(c.monthView, mvLeft, kMonthViewTop, mvWidth, mvHeight);
    double top = kMonthViewTop + mvHeight + kRowGap;
    placeTwips(c.picker, mvLeft, top, mvWidth, kPickerHeight);
    top += kPickerHeight + kRowGap + 30;
    const double labelWidth = 0.6 * frameWidth;
    placeTwips(c.dayLabel, mvLeft, top, labelWidth, kRowHeight);
    const double boxLeft = mvLeft + labelWidth + 50;
    // What remains after the label, the up-down and a right margin of 50. With a month view of
    // 4000 the frame is 4100, the label 2460, the box starts at 2560 and is 1235 wide, and the
    // up-down ends at 4050.
    const double boxWidth = frameWidth - boxLeft - 50 - kUpDownWidth;
    placeTwips(c.dayBox, boxLeft, top, boxWidth, kRowHeight + 15);
    placeTwips(c.upDown, boxLeft + boxWidth, top, kUpDownWidth, kRowHeight + 15);
    top += kRowHeight + kRowGap;
    placeTwips(c.weekLabel, mvLeft, top, labelWidth, kRowHeight);
    const double weekLeft = mvLeft + labelWidth + 50;
    placeTwips(c.weekNumber, weekLeft, top, frameWidth - weekLeft - 50, kRowHeight);
    top += kRowHeight + 120;
    // The three frames of a row share the taller height.
    const double height = std::max(top, resultsHeight_);
    placeTwips(c.frame, f.left, f.top, frameWidth, height);
    // The results frame only grows here, so laying out the second calendar cannot cut back the
    // height that the first one needed.
    const auto r = twipsOf(frmDate3_);
    placeTwips(frmDate3_, r.left, r.top, r.width, std::max(r.height, height));
}

// ---- keeping one calendar in step ----

// The year table row, the up-down's limit and, when writeDayBox, the day box.
void CalendarPage::yearStep(Calendar& c, bool writeDayBox) {
    // Works from the month view, so that must hold the new date already. The day box comes last
    // because writing it enters txtDateDay_Change, which calls this step again with writeDayBox
    // false and so does not rewrite the box being typed in. For 1 March 2024 the box gets 31 + 29
    // + 1 = 61.
    const QDate d = c.monthView->selectedDate();
    *c.yearRow = dates::yearRow(d);
    c.upDown->setRange(1, c.yearRow->days);
    if (writeDayBox) setTextIfDiffers(c.dayBox, QString::number(dates::dayOfYear(d)));
}

// Counts with the locale's first day of the week, not with the first column of the month view,
// which loadPage sets by the interface language.
void CalendarPage::showWeek(Calendar& c) {
    c.weekNumber->setText(QString::number(
        dates::pageWeekNumber(c.monthView->selectedDate(), platform::userLocale().firstDayOfWeek())));
}

// syncStartDate, syncEndDate
void CalendarPage::sync(Calendar& c) {
    // The month view is the source here. Writing the picker enters DTPicker_Change, which finds
    // the month view equal and does the remaining steps itself; the lines below then run a second
    // time with nothing left to change.
    if (c.picker->date() != c.monthView->selectedDate()) c.picker->setDate(c.monthView->selectedDate());
    yearStep(c, true);
    showWeek(c);
    computePeriod();
}

void CalendarPage::MonthView_SelChange(Calendar& c) {
    sync(c);
}

void CalendarPage::DTPicker_Change(Calendar& c) {
    const QDate picked = c.picker->date();
    // An out-of-range pick is undone from the month view, which still holds the last good date.
    if (!dates::inCalendarRange(picked)) {
        c.picker->setDate(c.monthView->selectedDate());
        return; // the write above ran this step with the month view's date
    }
    // This enters sync through MonthView_SelChange. The steps after it matter when the month view
    // already had the picked date and so raised no change.
    if (c.monthView->selectedDate() != picked) c.monthView->setSelectedDate(picked);
    yearStep(c, true);
    showWeek(c);
    computePeriod();
}

void CalendarPage::txtDateDay_Change(Calendar& c) {
    // Each write below runs this step again with the text it wrote, which finishes the work.
    const QString number = QString::number(dates::leadingNumber(c.dayBox->text()));
    // Reduces the text to its plain number, so 007 becomes 7. The nested run started by setText
    // does the rest, hence the return.
    if (c.dayBox->text() != number) {
        c.dayBox->setText(number);
        return;
    }
    // Judges the number against the shown date and the last accepted day. The answer is either a
    // text to put back or a date to move to.
    const dates::DayBoxStep step = dates::dayBoxStep(number, c.monthView->selectedDate(), *c.acceptedDay);
    if (step.restored) {
        setTextIfDiffers(c.dayBox, step.text);
        // The restored text is selected so that the next digit typed replaces it instead of being
        // appended.
        c.dayBox->selectAll();
        return;
    }
    // The day box is left alone, since its text is what the user is typing. This still sees the
    // old date; the month view write below runs yearStep again for the new one.
    yearStep(c, false);
    *c.acceptedDay = step.acceptedDay;
    // acceptedDay has to be stored before this write, because the write can lead through sync and
    // the day box back into this method, which reads it.
    if (c.monthView->selectedDate() != step.date) c.monthView->setSelectedDate(step.date);
    if (c.picker->date() != step.date) c.picker->setDate(step.date);
    showWeek(c);
    computePeriod();
}

// Reads the month views and not the pickers, so a handler must have set its month view before it
// calls this. When the calculator returns false the boxes keep their texts.
void CalendarPage::computePeriod() {
    if (!period.computePeriod(MonthView1->selectedDate(), MonthView2->selectedDate())) return;
    const dates::PeriodFields& f = period.fields();
    lblDayBetween2->setText(QString::number(f.days));
    lblWeekBetween2->setText(QString::number(f.weeks));
    for (int i = 0; i < 7; ++i)
        txt1Number[i]->setText(QString::number(f.weekdays[i]));
    // The language is read at each run that gets this far. A change of language alone does not
    // rewrite the text while both dates stay the same.
    allDate->setText(dates::periodText(f.period, ctx_.settings.UiLanguage));
}

// ---- add and subtract ----

void CalendarPage::addBox_Validate(QLineEdit* box) {
    // Runs when an add box loses the focus and again before a calculation, so the number shown is
    // the number used.
    setTextIfDiffers(box, QString::number(dates::leadingNumber(box->text())));
}

// Counts from the start date and writes the result to the end calendar; the start date is not
// changed. Pressing Enter does not move the focus, so the boxes are validated here as well.
void CalendarPage::cmbAddCalculate_Click() {
    for (QLineEdit* box : {txtAddDay, txtAddMonth, txtAddYear})
        addBox_Validate(box);
    // While the button is disabled its click() does nothing, so Enter cannot start a second run
    // from inside this one.
    cmbAddCalculate->setEnabled(false);
    // One sign serves all three amounts: with the minus button down, years, months and days are
    // all subtracted.
    const auto result = dates::addToDate(MonthView1->selectedDate(), dates::leadingNumber(txtAddYear->text()),
                                         dates::leadingNumber(txtAddMonth->text()),
                                         dates::leadingNumber(txtAddDay->text()), opbSub->isChecked());
    if (!result) {
        // Without a dialogs object the message is left out, but the boxes are still reset and the
        // calculation repeated.
        const bool english = ctx_.settings.UiLanguage == 0;
        if (ctx_.dialogs)
            ctx_.dialogs->message(
                &window_,
                english ? QStringLiteral(
                              "A date was specified that does not fall within the possible importances. "
                              "Take other number")
                        : QStringLiteral("Диапозон даты выходит за допустимые границы. Введите другое число"),
                english ? QStringLiteral("Calculator - Error") : QStringLiteral("Calculator - Ошибка"),
                platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        for (QLineEdit* box : {txtAddYear, txtAddMonth, txtAddDay})
            box->setText(QStringLiteral("0"));
        // The nested run also enables the button again, which is why this path can return without
        // doing so.
        cmbAddCalculate_Click(); // with all three 0 the end date becomes the start date
        return;
    }
    if (MonthView2->selectedDate() != *result) MonthView2->setSelectedDate(*result);
    // Refreshes the end calendar even when its date already equalled the result and no change was
    // raised. After a real change sync has already run, and this repeats it without effect.
    syncEndDate();
    cmbAddCalculate->setEnabled(true);
}

// Resets only the three amounts. The chosen sign and the end date of an earlier calculation stay.
void CalendarPage::cmbAddClear_Click() {
    for (QLineEdit* box : {txtAddYear, txtAddMonth, txtAddDay})
        box->setText(QStringLiteral("0"));
}

// ---- load ----

void CalendarPage::loadPage() {
    // 8.
    for (QLineEdit* box : {txtAddDay, txtAddMonth, txtAddYear})
        box->setText(QStringLiteral("0"));
    // 9. Set once, by the language of the load.
    const Qt::DayOfWeek first = ctx_.settings.UiLanguage == 0 ? Qt::Sunday : Qt::Monday;
    MonthView2->setFirstDayOfWeek(first);
    MonthView1->setFirstDayOfWeek(first);
    // 10. The rows follow the locale's week, as computePeriod counts them.
    const QLocale locale = platform::userLocale();
    // Replaced before the day boxes are written below, because those writes already reach
    // computePeriod. The names come from the same locale, so name i and count i belong to the same
    // weekday even when the month views start on another day.
    period = dates::PeriodCalculator(locale.firstDayOfWeek());
    const auto names = dates::weekdayNames(locale);
    for (int i = 0; i < 7; ++i)
        txt1Name[i]->setText(names[i]);
    // 11.
    for (Calendar* c : {&start, &end}) {
        c->upDown->setBuddy(c->dayBox);
        // Fills the year row that the next line reads; until this call it holds only its default
        // values.
        yearStep(*c, false);
        // The added 1 makes the first day of the year day 1: from 1 January to 1 February is 31
        // days, so the box shows 32. Replacing the box's 0 runs txtDateDay_Change, which brings
        // the rest of the calendar into step.
        setTextIfDiffers(c->dayBox, QString::number(c->yearRow->firstDay.daysTo(QDate::currentDate()) + 1));
    }
    // 12.
    computePeriod();
}

// Call after loadPage, which prepares the year rows and the period calculator. Each date is
// handled by itself, so one may be missing while the other is applied.
void CalendarPage::applyStoredDates(std::optional<QDate> startDate, std::optional<QDate> endDate) {
    // 13. A stored date outside the calendars leaves its calendar as it is.
    if (startDate && dates::inCalendarRange(*startDate) && MonthView1->selectedDate() != *startDate)
        MonthView1->setSelectedDate(*startDate);
    if (endDate && dates::inCalendarRange(*endDate) && MonthView2->selectedDate() != *endDate)
        MonthView2->setSelectedDate(*endDate);
    for (Calendar* c : {&start, &end})
        if (c->picker->date() != c->monthView->selectedDate())
            c->picker->setDate(c->monthView->selectedDate());
    // Takes the days now shown as the accepted ones, so that the first edit after the load is
    // judged against them.
    AcceptedStartDay = static_cast<int>(dates::leadingNumber(txtDate1Day->text()));
    AcceptedEndDay = static_cast<int>(dates::leadingNumber(txtDate2Day->text()));
    // Run for both calendars whether or not a date was stored, so that every dependent control
    // matches its month view.
    syncStartDate();
    syncEndDate();
}

// ---- keys, mouse and focus of the page's controls ----

bool CalendarPage::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here; a break hands it to the base class, whose answer lets
    // the widget process it as usual.
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter presses the default button, Esc the hidden cancel button.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && cmbAddCalculate->isVisible() &&
            key->modifiers() == Qt::NoModifier) {
            // Goes through click() and not the handler, so a disabled button is respected. The
            // visibility test above lets Enter pass when the button is not on screen.
            cmbAddCalculate->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            frmCalendarResult->isVisible()) {
            cmbAddClear_Click();
            return true;
        }
        // digitKeyFilter: only the digits and Backspace reach the day and add boxes.
        for (QLineEdit* box : {txtDate1Day, txtDate2Day, txtAddDay, txtAddMonth, txtAddYear}) {
            // Keys without text, such as the arrows, pass on to the box. Delete is named
            // separately because it can carry a control character as its text.
            if (watched != box || key->text().isEmpty() || key->key() == Qt::Key_Delete) continue;
            // A result of 0 from the filter means the character is refused, and true then keeps
            // the key from the box.
            return cash::digitKeyFilter(key->text().at(0).unicode()) == 0;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton || !widget) break;
        // The press may arrive at an inner widget, so ancestors are tested too. The popup gets the
        // global position because the local one would be relative to that inner widget.
        for (Calendar* c : {&start, &end}) {
            const bool onMonthView = c->monthView == widget || c->monthView->isAncestorOf(widget);
            const bool onPicker = c->picker == widget || c->picker->isAncestorOf(widget);
            if (onMonthView || onPicker) {
                openPopup(*c, onMonthView, mouse->globalPosition().toPoint());
                return true;
            }
        }
        break;
    }
    case QEvent::ContextMenu:
        // The pickers' own text menu gives way to the calendar's popup.
        for (Calendar* c : {&start, &end})
            if (widget && (c->picker == widget || c->picker->isAncestorOf(widget))) return true;
        break;
    case QEvent::FocusIn:
        // Calling event() directly does not pass through event filters, so this does not enter
        // itself again. Returning true afterwards prevents a second delivery, which could alter
        // the selection.
        if (QLineEdit* box = selectingBox(watched)) {
            // The box's own focus handling first, so that the selection made here stays.
            watched->event(event);
            box->selectAll();
            focusHighlight(watched, true);
            return true;
        }
        focusHighlight(watched, true);
        break;
    case QEvent::FocusOut:
        // The add boxes are cleaned up only on leaving them, while the day boxes are handled at
        // each change of their text.
        for (QLineEdit* box : {txtAddDay, txtAddMonth, txtAddYear})
            if (watched == box) addBox_Validate(box);
        focusHighlight(watched, false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Returns null for other objects, the weekday name boxes among them; these get the focus without
// having their text selected.
QLineEdit* CalendarPage::selectingBox(QObject* watched) const {
    for (QLineEdit* box : {lblDayBetween2, lblWeekBetween2, allDate, txtDate1Day, txtDate2Day, txtAddDay,
                           txtAddMonth, txtAddYear})
        if (watched == box) return box;
    for (QLineEdit* box : txt1Number)
        if (watched == box) return box;
    return nullptr;
}

// Called with on for a gained focus and off for a lost one. An object that matches no entry
// changes nothing, so the filter can pass whatever it watches.
void CalendarPage::focusHighlight(QObject* watched, bool on) {
    struct Pair {
        QWidget* field;
        QLabel* caption;
    };
    const Pair pairs[] = {{lblDayBetween2, lblDayBetween1},
                          {lblWeekBetween2, lblWeekBetween1},
                          {allDate, nullptr},
                          {txtDate1Day, lblDate1Day},
                          {txtDate2Day, lblDate2Day},
                          {txtAddDay, lblAddDay},
                          {txtAddMonth, lblAddMonth},
                          {txtAddYear, lblAddYear}};
    for (const Pair& p : pairs)
        if (watched == p.field) window_.highlight(p.field, p.caption, on);
    // A weekday count lights up together with the name beside it, which is itself a box and is
    // therefore passed as a field with no caption.
    for (int i = 0; i < 7; ++i) {
        if (watched != txt1Number[i]) continue;
        window_.highlight(txt1Number[i], nullptr, on);
        window_.highlight(txt1Name[i], nullptr, on);
    }
    // A month view shows its frame's caption in blue.
    for (Calendar* c : {&start, &end}) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* frame = qobject_cast<platform::TitleFrame*>(c->frame);
        // The focus may sit in a widget inside the month view, so descendants count as well. On
        // losing it the frame is given a default QColor, which Qt treats as an invalid colour.
        if (frame && w && (w == c->monthView || c->monthView->isAncestorOf(w)))
            frame->setTitleColour(on ? QColor(0, 0, 255) : QColor());
    }
}

// ---- CCash's side: the load, state and commands that the window hands to the page ----

void CalendarPageDeleter::operator()(CalendarPage* page) const {
    // Deleting here, where CalendarPage is a complete type, lets an owner hold the page with only
    // a forward declaration of it.
    delete page;
}

// The four frames must exist by now, and the other functions below need calendar_ set. The
// controls are children of the frames, so deleting the page does not delete them.
void CCash::setupCalendarPage() {
    calendar_.reset(new CalendarPage(*this, ctx_, frmDate1, frmDate3, frmDate2, frmDateAdd));
}

// loadPage first moves both calendars to today; the stored dates then take its place where they
// are present and in range.
void CCash::calendarLoad(const cash::CashWindowState& stored) {
    calendar_->loadPage();
    calendar_->applyStoredDates(stored.startDate, stored.endDate);
}

void CCash::calendarLoadState(const cash::CashWindowState& stored) {
    const QLocale locale = platform::userLocale();
    for (int i = 0; i < dates::DateGotoList::kEntries; ++i) {
        // The arrays count from 0 and the go-to entries from 1, so goto1[0] is entry 1. A slot
        // with nothing stored is not loaded.
        if (stored.goto1[i]) calendar_->start.gotoList.loadEntry(i + 1, *stored.goto1[i], locale);
        if (stored.goto2[i]) calendar_->end.gotoList.loadEntry(i + 1, *stored.goto2[i], locale);
    }
    // The captions are shown last because they come from the lists just filled.
    calendar_->showGotoCaptions(calendar_->start);
    calendar_->showGotoCaptions(calendar_->end);
}

void CCash::calendarSaveState(cash::CashWindowState& out) const {
    const QLocale locale = platform::userLocale();
    for (int i = 0; i < dates::DateGotoList::kEntries; ++i) {
        // Uses the same numbering and the same locale source as calendarLoadState; change the two
        // together.
        out.goto1[i] = calendar_->start.gotoList.entryToStore(i + 1, locale);
        out.goto2[i] = calendar_->end.gotoList.entryToStore(i + 1, locale);
    }
    // The month views are limited to the calendar range, so a date saved here passes the range
    // test at the next load unless that range changes.
    out.startDate = calendar_->MonthView1->selectedDate();
    out.endDate = calendar_->MonthView2->selectedDate();
}

void CCash::layoutStartFrame() {
    calendar_->layoutFrame(calendar_->start);
}

void CCash::layoutEndFrame() {
    calendar_->layoutFrame(calendar_->end);
}

bool CCash::pressDefaultButton() {
    QPushButton* button = calendar_->cmbAddCalculate;
    // False tells the caller that nothing was pressed because the button is not on screen. True is
    // returned for a visible button even if it is disabled and the click does nothing.
    if (!button->isVisible()) return false;
    button->click();
    return true;
}

void CCash::clearCalendarPage() {
    calendar_->cmbAddClear_Click();
}

void CCash::startDateToday() {
    calendar_->dateToday(calendar_->start);
}

void CCash::endDateToday() {
    calendar_->dateToday(calendar_->end);
}
