// The Calendar page of the cash window: the keeping in step of each calendar, computePeriod,
// the add/subtract group, the focus highlights, and the page's part of the window's load and
// layout.
#include "cash/calendar_page.h"

#include "cash/cash_counter.h"
#include "cash/cash_model.h"
#include "cash/date_text.h"
#include "cash/field_highlight.h"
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

using cash::CashId;
using platform::placeTwips;
using platform::twipsOf;

namespace {

// Design places in twips.
constexpr double kMonthViewTop = 240;
constexpr double kPickerHeight = 315, kRowHeight = 285, kRowGap = 60;
constexpr double kUpDownWidth = 255;

// Writes only a differing text, as every step of the page does, so the change it raises ends.
void setTextIfDiffers(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

// Caps the number before it is narrowed to int, so a long run of digits cannot overflow: 2500000
// is read as 1000000. The up-down reads the day box's text through this function.
int dayReader(const QString& text) {
    return static_cast<int>(std::min<qint64>(dates::leadingNumber(text), 1'000'000));
}

} // namespace

const CalendarPage::CalendarIds CalendarPage::kStartIds{
    .frame = CashId::frmDate1,
    .monthView = CashId::MonthView1,
    .picker = CashId::DTPicker1,
    .dayLabel = CashId::lblDate1Day,
    .dayBox = CashId::txtDate1Day,
    .upDown = CashId::UpDown1,
    .weekLabel = CashId::lblDate1Week,
    .weekNumber = CashId::lblDate1WeekNumber,
    .menu = CashId::mnuDate1,
    .today = CashId::mnuDateToday1,
    .copyShort = CashId::mnuDateCopy1Short,
    .copyMedium = CashId::mnuDateCopy1Medium,
    .copyMediumLong = CashId::mnuDateCopy1MediumLong,
    .copyLong = CashId::mnuDateCopy1Long,
    .paste = CashId::mnuDatePaste1,
    .addDate = CashId::mnuDate1AddDate,
    .gotoSeparator = CashId::mnuDate1Sep3,
    .gotoEntry = CashId::mnuDate1goto,
};

// The two tables are written out in full because the ids do not differ by their digit alone: the
// separator above the go-to list is Sep3 in the start menu and Sep4 in the end menu.
const CalendarPage::CalendarIds CalendarPage::kEndIds{
    .frame = CashId::frmDate2,
    .monthView = CashId::MonthView2,
    .picker = CashId::DTPicker2,
    .dayLabel = CashId::lblDate2Day,
    .dayBox = CashId::txtDate2Day,
    .upDown = CashId::UpDown2,
    .weekLabel = CashId::lblDate2Week,
    .weekNumber = CashId::lblDate2WeekNumber,
    .menu = CashId::mnuDate2,
    .today = CashId::mnuDateToday2,
    .copyShort = CashId::mnuDateCopy2Short,
    .copyMedium = CashId::mnuDateCopy2Medium,
    .copyMediumLong = CashId::mnuDateCopy2MediumLong,
    .copyLong = CashId::mnuDateCopy2Long,
    .paste = CashId::mnuDatePaste2,
    .addDate = CashId::mnuDate2AddDate,
    .gotoSeparator = CashId::mnuDate2Sep4,
    .gotoEntry = CashId::mnuDate2goto,
};

CalendarPage::CalendarPage(const cash::ControlSet<CashId>& controls, cash::CashModel& model, RunContext& ctx,
                           QWidget& window)
    : model_(model), ctx_(ctx), window_(window), frmDate3(controls.get<QGroupBox>(CashId::frmDate3)),
      frmDateAdd(controls.get<QGroupBox>(CashId::frmDateAdd)),
      lblDayBetween1(controls.get<QLabel>(CashId::lblDayBetween1)),
      lblWeekBetween1(controls.get<QLabel>(CashId::lblWeekBetween1)),
      lblDayBetween2(controls.get<QLineEdit>(CashId::lblDayBetween2)),
      lblWeekBetween2(controls.get<QLineEdit>(CashId::lblWeekBetween2)),
      allDate(controls.get<QLineEdit>(CashId::allDate)),
      frmCalendarResult(controls.get<QGroupBox>(CashId::frmCalendarResult)),
      txtAddDay(controls.get<QLineEdit>(CashId::txtAddDay)),
      txtAddMonth(controls.get<QLineEdit>(CashId::txtAddMonth)),
      txtAddYear(controls.get<QLineEdit>(CashId::txtAddYear)),
      lblAddDay(controls.get<QLabel>(CashId::lblAddDay)),
      lblAddMonth(controls.get<QLabel>(CashId::lblAddMonth)),
      lblAddYear(controls.get<QLabel>(CashId::lblAddYear)), opbAdd(controls.get<QPushButton>(CashId::opbAdd)),
      opbSub(controls.get<QPushButton>(CashId::opbSub)),
      cmbAddCalculate(controls.get<QPushButton>(CashId::cmbAddCalculate)),
      cmbAddClear(controls.get<QPushButton>(CashId::cmbAddClear)) {
    // The weekday rows are control arrays counted from 0, unlike the go-to entries in
    // bindCalendar, which are counted from 1.
    for (int i = 0; i < 7; ++i) {
        txt1Name[i] = controls.get<QLineEdit>(CashId::txt1Name, i);
        txt1Number[i] = controls.get<QLineEdit>(CashId::txt1Number, i);
    }
    start.list = 1;
    end.list = 2;
    // The calendars write their dates straight into the model, so the model has to outlive the
    // page. The pointers must be set before setupCalendar, which already stores a date through
    // them.
    start.state = &model_.start;
    end.state = &model_.end;
    bindCalendar(start, kStartIds, controls);
    bindCalendar(end, kEndIds, controls);
    for (QGroupBox* frame : {start.frame, frmDate3, end.frame, frmDateAdd})
        frame->hide();
    // Has to come before setupCalendar: that ends in layoutFrame, which takes the results frame's
    // designed height from resultsHeight_ and may then enlarge that frame.
    setupResults();
    setupCalendar(start);
    setupCalendar(end);
    setupAddGroup();
    setupMenu(start);
    setupMenu(end);
}

void CalendarPage::bindCalendar(Calendar& c, const CalendarIds& ids,
                                const cash::ControlSet<CashId>& controls) {
    c.frame = controls.get<QGroupBox>(ids.frame);
    c.monthView = controls.get<QCalendarWidget>(ids.monthView);
    c.picker = controls.get<QDateEdit>(ids.picker);
    c.dayLabel = controls.get<QLabel>(ids.dayLabel);
    c.dayBox = controls.get<QLineEdit>(ids.dayBox);
    c.upDown = controls.get<platform::UpDown>(ids.upDown);
    c.weekLabel = controls.get<QLabel>(ids.weekLabel);
    c.weekNumber = controls.get<QLabel>(ids.weekNumber);
    c.menu = controls.get<QMenu>(ids.menu);
    c.today = controls.get<QAction>(ids.today);
    c.copyAs = {controls.get<QAction>(ids.copyShort), controls.get<QAction>(ids.copyMedium),
                controls.get<QAction>(ids.copyMediumLong), controls.get<QAction>(ids.copyLong)};
    c.paste = controls.get<QAction>(ids.paste);
    c.addDate = controls.get<QAction>(ids.addDate);
    c.gotoSeparator = controls.get<QAction>(ids.gotoSeparator);
    // The control indexes run from 1 to kEntries and the array slots from 0, so entry 1 lands in
    // gotoEntries[0].
    for (int i = 1; i <= dates::DateGotoList::kEntries; ++i)
        c.gotoEntries[i - 1] = controls.get<QAction>(ids.gotoEntry, i);
}

void CalendarPage::setupCalendar(Calendar& c) {
    c.monthView->setDateRange(dates::calendarFirst(), dates::calendarLast());
    // The page shows its own week numbers beside the calendar.
    c.monthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c.picker->setDateRange(dates::calendarFirst(), dates::calendarLast());
    c.picker->setCalendarPopup(true);
    c.picker->setDisplayFormat(dates::pickerFormat(platform::userLocale()));
    // No handler is connected yet, so the first values of the picker, the day box and the state
    // are written by hand here. The month view is the source for both the picker and the state.
    c.picker->setDate(c.monthView->selectedDate());
    // Three digits are enough for the largest day of a year, 366.
    c.dayBox->setMaxLength(3);
    c.dayBox->setText(QStringLiteral("0"));
    c.upDown->setReader(dayReader);
    c.weekNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.state->date = c.monthView->selectedDate();

    // A value set from code runs the same handler as the user's change.
    connect(c.monthView, &QCalendarWidget::selectionChanged, this, [this, &c] { MonthView_SelChange(c); });
    // The lambdas keep a reference to c, so c must be one of the page's own members, start or end.
    // A local Calendar would leave them dangling.
    connect(c.picker, &QDateEdit::dateChanged, this, [this, &c] { DTPicker_Change(c); });
    connect(c.dayBox, &QLineEdit::textChanged, this, [this, &c] { txtDateDay_Change(c); });
    for (QWidget* w : {static_cast<QWidget*>(c.monthView), static_cast<QWidget*>(c.picker),
                       static_cast<QWidget*>(c.dayBox)})
        watch(w);
    layoutFrame(c);
}

void CalendarPage::setupResults() {
    for (QLineEdit* box : {lblDayBetween2, lblWeekBetween2, allDate}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
    }
    for (int i = 0; i < 7; ++i) {
        txt1Name[i]->setReadOnly(true);
        txt1Number[i]->setReadOnly(true);
        txt1Number[i]->setAlignment(Qt::AlignRight);
    }
    // Read once, before layoutFrame can stretch frmDate3. Reading it later would take an already
    // stretched height for the designed one.
    resultsHeight_ = twipsOf(frmDate3).height;
    for (QWidget* w : frmDate3->findChildren<QLineEdit*>())
        watch(w);
}

void CalendarPage::setupAddGroup() {
    for (auto [box, maxLength] :
         {std::pair{txtAddDay, 6}, std::pair{txtAddMonth, 5}, std::pair{txtAddYear, 5}}) {
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(maxLength);
        box->setText(QStringLiteral("0"));
        watch(box);
    }
    for (QPushButton* b : {opbAdd, opbSub}) {
        b->setCheckable(true);
        // Auto-exclusive buttons with the same parent release each other, so one of the two stays
        // down. That is why cmbAddCalculate_Click asks only opbSub, and why opbAdd is checked at
        // the start.
        b->setAutoExclusive(true);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    opbAdd->setChecked(true);
    cmbAddClear->hide();
    connect(cmbAddCalculate, &QPushButton::clicked, this, [this] { cmbAddCalculate_Click(); });
    connect(cmbAddClear, &QPushButton::clicked, this, [this] { cmbAddClear_Click(); });
    // The buttons are watched too, so that Enter on a focused Add or Subtract button presses
    // Calculate through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(opbAdd), static_cast<QWidget*>(opbSub),
                       static_cast<QWidget*>(cmbAddCalculate)})
        watch(w);
}

// Focus and mouse events go to the innermost widget, such as the table inside a month view, so the
// filter is put on the descendants as well. Only children that exist at the time of the call are
// reached.
void CalendarPage::watch(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* child : w->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void CalendarPage::setVisible(bool shown) {
    for (QGroupBox* frame : {start.frame, end.frame, frmDate3, frmDateAdd})
        frame->setVisible(shown);
}

// ---- layout ----

// Steps 1 and 2 of the page layout, for one frame.
void CalendarPage::layoutFrame(Calendar& c) {
    // The month view's size hint sets the scale of the whole frame. With a hint of 3000 by 2400
    // twips the frame is 3100 wide, with a margin of 50 on both sides.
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
    // The up-down's width and a right margin of 50 are taken off first. In a frame 3100 wide the
    // label is 1860, the box starts at 1960 and is 835 wide, and the up-down runs from 2795 to
    // 3050, level with the month view's right edge.
    const double boxWidth = frameWidth - boxLeft - 50 - kUpDownWidth;
    placeTwips(c.dayBox, boxLeft, top, boxWidth, kRowHeight + 15);
    placeTwips(c.upDown, boxLeft + boxWidth, top, kUpDownWidth, kRowHeight + 15);
    top += kRowHeight + kRowGap;
    placeTwips(c.weekLabel, mvLeft, top, labelWidth, kRowHeight);
    const double weekLeft = mvLeft + labelWidth + 50;
    placeTwips(c.weekNumber, weekLeft, top, frameWidth - weekLeft - 50, kRowHeight);
    // Here top becomes the height the contents need. For a month view 2400 high the steps are 2700
    // for the picker, 3105 for the day row, 3450 for the week row and 3855 for the bottom.
    top += kRowHeight + 120;
    // The three frames of a row share the taller height.
    const double height = std::max(top, resultsHeight_);
    placeTwips(c.frame, f.left, f.top, frameWidth, height);
    // The results frame can only grow here, so running this for one calendar does not undo the
    // height the other one asked for.
    const auto r = twipsOf(frmDate3);
    placeTwips(frmDate3, r.left, r.top, r.width, std::max(r.height, height));
}

// Builds the row from left to right, each frame placed 50 twips after the right edge of the one
// before, then lines up the tops and hangs the add group below. The places are read back after a
// move because widgets stand on whole pixels, and the next step has to start from where the frame
// really is.
CalendarPage::Extent CalendarPage::layout() {
    // 1, 2.
    layoutFrame(start);
    const auto d1 = twipsOf(start.frame);
    // 3.
    auto d3 = twipsOf(frmDate3);
    placeTwips(frmDate3, d1.left + d1.width + 50, d3.top, d3.width, d3.height);
    d3 = twipsOf(frmDate3);
    // 4.
    layoutFrame(end);
    auto d2 = twipsOf(end.frame);
    placeTwips(end.frame, d3.left + d3.width + 50, d2.top, d2.width, d2.height);
    d2 = twipsOf(end.frame);
    // 6.
    placeTwips(end.frame, d2.left, d1.top, d2.width, d2.height);
    d2 = twipsOf(end.frame);
    placeTwips(frmDate3, d3.left, d2.top, d3.width, d3.height);
    auto add = twipsOf(frmDateAdd);
    // The add group starts 60 twips above the bottom of the row, not below it.
    placeTwips(frmDateAdd, add.left, d2.top + d2.height - 60, add.width, add.height);
    add = twipsOf(frmDateAdd);
    // 9.
    placeTwips(frmDateAdd, (d2.left + d2.width - add.width) / 2, add.top, add.width, add.height);
    return {d2.left + d2.width, add.top + add.height};
}

// ---- keeping one calendar in step ----

// The year table row, the up-down's limit and, when writeDayBox, the day box.
void CalendarPage::yearStep(Calendar& c, bool writeDayBox) {
    // Works from the date in the state, so a caller must have that date up to date first. The day
    // box is written last, since a changed text runs txtDateDay_Change before this returns.
    const QDate d = c.state->date;
    c.state->yearRow = dates::yearRow(d);
    c.upDown->setRange(1, c.state->yearRow.days);
    if (writeDayBox) setTextIfDiffers(c.dayBox, QString::number(dates::dayOfYear(d)));
}

void CalendarPage::showWeek(Calendar& c) {
    // Counts by the locale's first day of the week, which can differ from the first column of the
    // month view, since loadPage picks that by the interface language.
    c.weekNumber->setText(
        QString::number(dates::pageWeekNumber(c.state->date, platform::userLocale().firstDayOfWeek())));
}

void CalendarPage::syncStartDate() {
    sync(start);
}

void CalendarPage::syncEndDate() {
    sync(end);
}

void CalendarPage::sync(Calendar& c) {
    // A changed picker runs DTPicker_Change at once. It finds the state already at the picked
    // date, leaves the month view alone and refreshes the rest, so the steps below then repeat
    // with equal values.
    if (c.picker->date() != c.state->date) c.picker->setDate(c.state->date);
    yearStep(c, true);
    showWeek(c);
    computePeriod();
}

void CalendarPage::MonthView_SelChange(Calendar& c) {
    // The month view's date is the calendar's: every change of it, by the user or from code,
    // comes through here first.
    c.state->date = c.monthView->selectedDate();
    sync(c);
}

void CalendarPage::DTPicker_Change(Calendar& c) {
    const QDate picked = c.picker->date();
    if (!dates::inCalendarRange(picked)) {
        c.picker->setDate(c.state->date);
        return; // the write above ran this step with the month view's date
    }
    // The state's date is not written here. setSelectedDate raises selectionChanged before it
    // returns, and MonthView_SelChange stores the date, so yearStep below already works with the
    // picked one. The nested sync finds the picker equal and does not write it back.
    if (c.state->date != picked) c.monthView->setSelectedDate(picked);
    yearStep(c, true);
    showWeek(c);
    computePeriod();
}

void CalendarPage::txtDateDay_Change(Calendar& c) {
    // Each write below runs this step again with the text it wrote, which finishes the work.
    const QString number = QString::number(dates::leadingNumber(c.dayBox->text()));
    if (c.dayBox->text() != number) {
        c.dayBox->setText(number);
        return;
    }
    const dates::DayBoxStep step = dates::dayBoxStep(number, c.state->date, c.state->acceptedDay);
    // The entry was refused: the box gets the replacement text, selected as a whole so that the
    // next digit typed replaces it. The date stays as it was.
    if (step.restored) {
        setTextIfDiffers(c.dayBox, step.text);
        c.dayBox->selectAll();
        return;
    }
    // The state still holds the old date here, so the day box must not be rewritten. With 1
    // February showing and 40 typed, passing true would put 32 back over the entry.
    yearStep(c, false);
    // Stored before the date moves, because moving it runs sync, and a day box write in there
    // would come back to this handler and compare with acceptedDay.
    c.state->acceptedDay = step.acceptedDay;
    if (c.state->date != step.date) c.monthView->setSelectedDate(step.date);
    // Usually the month view's handler has already moved the picker. This covers the case where
    // the month view was on the date and only the picker was not.
    if (c.picker->date() != step.date) c.picker->setDate(step.date);
    showWeek(c);
    computePeriod();
}

void CalendarPage::computePeriod() {
    if (!model_.period.computePeriod(model_.start.date, model_.end.date)) return;
    const dates::PeriodFields& f = model_.period.fields();
    lblDayBetween2->setText(QString::number(f.days));
    lblWeekBetween2->setText(QString::number(f.weeks));
    // Counts and captions match row by row because loadPage takes both from the same locale's
    // week.
    for (int i = 0; i < 7; ++i)
        txt1Number[i]->setText(QString::number(f.weekdays[i]));
    allDate->setText(dates::periodText(f.period, ctx_.settings.UiLanguage));
}

// ---- add and subtract ----

void CalendarPage::addBox_Validate(QLineEdit* box) {
    // Makes the box show the number that the calculation will use, so "012" turns into "12".
    setTextIfDiffers(box, QString::number(dates::leadingNumber(box->text())));
}

void CalendarPage::cmbAddCalculate_Click() {
    for (QLineEdit* box : {txtAddDay, txtAddMonth, txtAddYear})
        addBox_Validate(box);
    // A disabled button ignores click(), so neither the mouse nor Enter can start a second
    // calculation while the message below is open.
    cmbAddCalculate->setEnabled(false);
    // Years, months and days are passed in that order, counted from the start date; the result
    // goes to the end calendar.
    const auto result = dates::addToDate(model_.start.date, dates::leadingNumber(txtAddYear->text()),
                                         dates::leadingNumber(txtAddMonth->text()),
                                         dates::leadingNumber(txtAddDay->text()), opbSub->isChecked());
    if (!result) {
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
        // Called directly, so the disabled button does not stop it. The inner run enables the
        // button again, which is why this branch can return without doing so.
        cmbAddCalculate_Click(); // with all three 0 the end date becomes the start date
        return;
    }
    // The month view's handler stores the new date and syncs. The sync that follows also brings
    // the picker and the day box back in step when the end date already equals the result and no
    // change is raised.
    if (model_.end.date != *result) end.monthView->setSelectedDate(*result);
    syncEndDate();
    cmbAddCalculate->setEnabled(true);
}

void CalendarPage::cmbAddClear_Click() {
    for (QLineEdit* box : {txtAddYear, txtAddMonth, txtAddDay})
        box->setText(QStringLiteral("0"));
}

bool CalendarPage::pressDefaultButton() {
    // isVisible is also false while a parent is hidden, so with the page switched off this returns
    // false and the caller can treat Enter in another way.
    if (!cmbAddCalculate->isVisible()) return false;
    cmbAddCalculate->click();
    return true;
}

// ---- load ----

void CalendarPage::loadPage() {
    // 8.
    for (QLineEdit* box : {txtAddDay, txtAddMonth, txtAddYear})
        box->setText(QStringLiteral("0"));
    // 9. Set once, by the language of the load.
    const Qt::DayOfWeek first = ctx_.settings.UiLanguage == 0 ? Qt::Sunday : Qt::Monday;
    // This sets only the columns the month views show. Week numbers and the weekday rows follow
    // the locale instead.
    end.monthView->setFirstDayOfWeek(first);
    start.monthView->setFirstDayOfWeek(first);
    // 10. The rows follow the locale's week, as computePeriod counts them.
    const QLocale locale = platform::userLocale();
    // The calculator is replaced before the day boxes are written below, since those writes can
    // run computePeriod, which has to count by the locale's week by then.
    model_.period = dates::PeriodCalculator(locale.firstDayOfWeek());
    const auto names = dates::weekdayNames(locale);
    for (int i = 0; i < 7; ++i)
        txt1Name[i]->setText(names[i]);
    // 11.
    for (Calendar* c : {&start, &end}) {
        c->upDown->setBuddy(c->dayBox);
        // Needed first, as the next statement reads yearRow.firstDay. The number written is
        // today's day counted from there: on 1 February, 31 days after 1 January, it is 32. The
        // write then runs txtDateDay_Change like a typed number.
        yearStep(*c, false);
        setTextIfDiffers(c->dayBox,
                         QString::number(c->state->yearRow.firstDay.daysTo(QDate::currentDate()) + 1));
    }
    // 12.
    computePeriod();
}

void CalendarPage::applyStoredDates(std::optional<QDate> startDate, std::optional<QDate> endDate) {
    // 13. A stored date outside the calendars leaves its calendar as it is.
    if (startDate && dates::inCalendarRange(*startDate) && model_.start.date != *startDate)
        start.monthView->setSelectedDate(*startDate);
    if (endDate && dates::inCalendarRange(*endDate) && model_.end.date != *endDate)
        end.monthView->setSelectedDate(*endDate);
    for (Calendar* c : {&start, &end})
        if (c->picker->date() != c->state->date) c->picker->setDate(c->state->date);
    // The days now shown become the last accepted ones, so a refused entry is judged against the
    // stored dates and not against the days set by loadPage.
    model_.start.acceptedDay = static_cast<int>(dates::leadingNumber(start.dayBox->text()));
    model_.end.acceptedDay = static_cast<int>(dates::leadingNumber(end.dayBox->text()));
    syncStartDate();
    syncEndDate();
}

cash::CalendarReportFields CalendarPage::reportFields() const {
    cash::CalendarReportFields f;
    f.now = QDateTime::currentDateTime();
    // The month views' dates, not the pickers'.
    f.start = model_.start.date;
    f.end = model_.end.date;
    // The counts and names are copied as the texts on the page, so the report repeats what the
    // user sees; nothing is computed again here.
    f.weeks = lblWeekBetween2->text();
    f.days = lblDayBetween2->text();
    for (int row = 0; row < 7; ++row) {
        f.weekdayCounts[row] = txt1Number[row]->text();
        f.weekdayNames[row] = txt1Name[row]->text();
    }
    f.interval = allDate->text();
    return f;
}

// ---- keys, mouse and focus of the page's controls ----

bool CalendarPage::eventFilter(QObject* watched, QEvent* event) {
    // Null for an object that is not a widget; the mouse and context menu cases test for that.
    // Returning true keeps the event from the control, while a break lets it go on.
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter presses the default button, Esc the hidden cancel button.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && cmbAddCalculate->isVisible() &&
            key->modifiers() == Qt::NoModifier) {
            cmbAddCalculate->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            frmCalendarResult->isVisible()) {
            cmbAddClear_Click();
            return true;
        }
        // digitKeyFilter: only the digits and Backspace reach the day and add boxes.
        for (QLineEdit* box : {start.dayBox, end.dayBox, txtAddDay, txtAddMonth, txtAddYear}) {
            // Keys without text, such as the arrows, and Delete, which does carry a text, go on
            // untouched. For the others a result of 0 from digitKeyFilter means refused, and the
            // key is swallowed.
            if (watched != box || key->text().isEmpty() || key->key() == Qt::Key_Delete) continue;
            return cash::digitKeyFilter(key->text().at(0).unicode()) == 0;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton || !widget) break;
        for (Calendar* c : {&start, &end}) {
            // The press arrives at an inner widget, such as the month view's table, so descendants
            // count as the control itself.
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
        // Calling event() directly does not pass through the event filters, so this does not run
        // again for the same event. True is returned because the box has now handled it, and Qt
        // must not deliver it a second time.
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
        // The number is tidied on leaving the box and not while typing, so a half-typed text is
        // not changed under the cursor.
        for (QLineEdit* box : {txtAddDay, txtAddMonth, txtAddYear})
            if (watched == box) addBox_Validate(box);
        focusHighlight(watched, false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Gives the box behind watched, or null for other controls. The weekday name boxes are not in the
// lists, so they keep their ordinary focus behaviour.
QLineEdit* CalendarPage::selectingBox(QObject* watched) const {
    for (QLineEdit* box : {lblDayBetween2, lblWeekBetween2, allDate, start.dayBox, end.dayBox, txtAddDay,
                           txtAddMonth, txtAddYear})
        if (watched == box) return box;
    for (QLineEdit* box : txt1Number)
        if (watched == box) return box;
    return nullptr;
}

void CalendarPage::focusHighlight(QObject* watched, bool on) {
    struct Pair {
        QWidget* field;
        QLabel* caption;
    };
    // A null caption means that only the field itself is highlighted.
    const Pair pairs[] = {{lblDayBetween2, lblDayBetween1},
                          {lblWeekBetween2, lblWeekBetween1},
                          {allDate, nullptr},
                          {start.dayBox, start.dayLabel},
                          {end.dayBox, end.dayLabel},
                          {txtAddDay, lblAddDay},
                          {txtAddMonth, lblAddMonth},
                          {txtAddYear, lblAddYear}};
    for (const Pair& p : pairs)
        if (watched == p.field) cash::highlight(p.field, p.caption, on);
    // Only a count box sets this off, and it lights the weekday name of the same row together with
    // itself.
    for (int i = 0; i < 7; ++i) {
        if (watched != txt1Number[i]) continue;
        cash::highlight(txt1Number[i], nullptr, on);
        cash::highlight(txt1Name[i], nullptr, on);
    }
    // A month view shows its frame's caption in blue.
    for (Calendar* c : {&start, &end}) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Null when the frame is not a TitleFrame; its caption then keeps its colour.
        auto* frame = qobject_cast<platform::TitleFrame*>(c->frame);
        if (frame && w && (w == c->monthView || c->monthView->isAncestorOf(w)))
            frame->setTitleColour(on ? QColor(0, 0, 255) : QColor());
    }
}
