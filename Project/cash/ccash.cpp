// The cash window's shell: its make-up, the load, the page switch and layouts, the date
// timer's rules, the remembered state, the close and the key preview.
#include "cash/ccash.h"

#include "cash/calendar_page.h"
#include "cash/cash_hub.h"
#include "cash/cash_toolbar.h"
#include "cash/count_page.h"
#include "cash/toolbar_art.h"
#include "core/run_context.h"
#include "platform/locale/user_locale.h"
#include "platform/ui/font_substitutes.h"
#include "platform/ui/twips_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include <utility>

using cash::CashId;
using platform::placeTwips;
using platform::twipsOf;

namespace {

// Design places in twips.
constexpr double kTabLeft = 60, kTabTop = 480;

double screenTwips(bool vertical) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return platform::pixelsToTwips(vertical ? g.height() : g.width());
}

// Sizes are of the window's client area: the caption lies outside it, so no caption height
// is added to the page heights.
void sizeWindow(QWidget* w, double width, double height) {
    w->setFixedSize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

} // namespace

CCash::CCash(RunContext& ctx, cash::CashHub& hub, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), hub_(hub) {
    setWindowIcon(cash_art::windowIcon());
    setFont(platform::dialogFont());

    tmrDate = new QTimer(this);
    tmrDate->setInterval(250);
    connect(tmrDate, &QTimer::timeout, this, [this] { tmrDate_Timer(); });
    tsPane_ = new QFrame(this);
    tsPane_->setFrameShape(QFrame::StyledPanel);

    controls_.build(cash::cashControls(), *this);
    toolbar_ = std::make_unique<CashToolbar>(controls_);
    connect(toolbar_.get(), &CashToolbar::clicked, this,
            [this](const QString& key) { Toolbar_ButtonClick(key); });
    TS = controls_.get<QTabBar>(CashId::TS);
    TS->setDrawBase(false);
    TS->setCurrentIndex(0);
    connect(TS, &QTabBar::currentChanged, this, [this] { TS_Click(); });
    count_ = std::make_unique<CountPage>(controls_, model_, *this);
    connect(count_.get(), &CountPage::countsChanged, this, [this] { Razchet(); });
    connect(count_.get(), &CountPage::currencyClicked, this, [this] { cmbCashCurrency_Click(); });
    calendar_ = std::make_unique<CalendarPage>(controls_, model_, ctx_, *this);

    tsPane_->lower();
    // Keys reach the window before the control with the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    Form_Load();
}

CCash::~CCash() = default;

void CCash::SetTBar97() {
    toolbar_->flatLook();
}

// ---- the cash counter ----

void CCash::Razchet() {
    cash::CashCounter& counter = model_.counter;
    counter.zeroTotal();
    counter.normalizeCounts();
    const AppSettings& s = ctx_.settings;
    switch (cash::tableFor(s.UiLanguage, s.CashInDollars)) {
    case cash::Table::Dollars:
        raschetUSA();
        break;
    case cash::Table::Pounds:
        raschetUK();
        break;
    case cash::Table::Roubles:
        counter.rowStep(cash::Table::Roubles);
        break;
    case cash::Table::None:
        break;
    }
    count_->showRows();
    double copy = cashTotal();
    vemta(copy);
    count_->setTotal(cash::totalText(cashTotal(), ctx_.settings));
}

void CCash::raschetUSA() {
    model_.counter.rowStep(cash::Table::Dollars);
}

void CCash::raschetUK() {
    model_.counter.rowStep(cash::Table::Pounds);
}

void CCash::vemta(double& Chislo) {
    if (auto text = cash::vemtaText(Chislo, ctx_.settings, ctx_.vemt)) count_->setWords(*text);
}

int CCash::UpDownFromLeftRight(int Znachenie, int UpOrDown) const {
    return cash::UpDownFromLeftRight(Znachenie, UpOrDown);
}

void CCash::selectCurrency(int index) {
    count_->selectCurrency(index);
    cmbCashCurrency_Click();
}

void CCash::cmbCashCurrency_Click() {
    const bool dollars = count_->currency() == 0;
    ctx_.settings.CashInDollars = dollars;
    if (dollars)
        cashDollarLabels();
    else
        cashPoundLabels();
    Razchet();
}

// ---- load ----

void CCash::Form_Load() {
    // 1.
    tmrDate->stop();
    // 2.
    cashPageLayout();
    // 3.
    const cash::CashWindowState stored = loadCashState();
    // 4.
    Razchet();
    // 5.
    SetTBar97();
    // 6, 7. More than half of the window off the screen centres it along that axis.
    const double frameW = platform::pixelsToTwips(frameGeometry().width());
    const double frameH = platform::pixelsToTwips(frameGeometry().height());
    const double top = cash::checkedEdge(platform::pixelsToTwips(pos().y()), screenTwips(true), frameH);
    const double left = cash::checkedEdge(platform::pixelsToTwips(pos().x()), screenTwips(false), frameW);
    move(platform::twipsToPixels(left), platform::twipsToPixels(top));
    // 8 to 12, then 13 with the stored dates.
    calendar_->loadPage();
    calendar_->applyStoredDates(stored.startDate, stored.endDate);
    loaded_ = true;
}

cash::CashWindowState CCash::loadCashState() {
    const double frameW = platform::pixelsToTwips(frameGeometry().width());
    const double frameH = platform::pixelsToTwips(frameGeometry().height());
    cash::CashWindowState s =
        cash::readCashState(ctx_.settings.IniPath, cash::defaultEdge(screenTwips(true), frameH),
                            cash::defaultEdge(screenTwips(false), frameW), QDate::currentDate());
    // 1, 2. A stored edge that is no number leaves the window where it is.
    QPoint place = pos();
    if (s.top) place.setY(platform::twipsToPixels(*s.top));
    if (s.left) place.setX(platform::twipsToPixels(*s.left));
    move(place);
    // 3, 4. The counts, the go-to entries that read as dates, and the count date.
    model_.load(s, platform::userLocale());
    count_->showStored();
    calendar_->showGotoCaptions();
    return s;
}

cash::CashWindowState CCash::stateToSave() const {
    cash::CashWindowState s = model_.toStore(platform::userLocale());
    s.top = platform::pixelsToTwips(pos().y());
    s.left = platform::pixelsToTwips(pos().x());
    return s;
}

QList<IniValue> CCash::stateIniValues() const {
    return cash::cashStateValues(stateToSave());
}

void CCash::closeStateWritten() {
    stateWritten_ = true;
    close();
    stateWritten_ = false;
}

// ---- pages ----

cash::Page CCash::page() const {
    return TS->currentIndex() == 1 ? cash::Page::Calendar : cash::Page::Count;
}

void CCash::selectPage(cash::Page p) {
    TS->setCurrentIndex(p == cash::Page::Calendar ? 1 : 0);
}

bool CCash::dateTimerRunning() const {
    return tmrDate->isActive();
}

void CCash::TS_Click() {
    const bool calendar = page() == cash::Page::Calendar;
    if (calendar) {
        const bool date = CalendarPage::clipboardHoldsDate();
        toolbar_->setEnabled(11, date);
        toolbar_->setEnabled(14, date);
    }
    count_->setVisible(!calendar);
    calendar_->setVisible(calendar);
    toolbar_->setEnabled(7, !calendar);
    toolbar_->setEnabled(8, !calendar);
    if (calendar) {
        toolbar_->setEnabled(10, true);
        toolbar_->setEnabled(13, true);
        tmrDate->start();
        calendarPageLayout();
    } else {
        for (int i : {10, 11, 13, 14})
            toolbar_->setEnabled(i, false);
        tmrDate->stop();
        cashPageLayout();
    }
}

void CCash::tmrDate_Timer() {
    const bool date = CalendarPage::clipboardHoldsDate();
    toolbar_->setEnabled(11, date);
    toolbar_->setEnabled(14, date);
}

void CCash::Form_Resize() {
    if (page() != cash::Page::Calendar) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        tmrDate->stop();
    else
        tmrDate->start();
}

void CCash::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (loaded_) Form_Resize();
}

void CCash::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && loaded_) Form_Resize();
    // A key pressed here and let go in another window is no chord of this one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) keys_.forget();
}

void CCash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again on the Calendar page (after a close that hid it): the date-paste buttons as
    // the clipboard stands, and the date timer by the window's state, as choosing the tab does.
    if (!loaded_ || page() != cash::Page::Calendar) return;
    tmrDate_Timer();
    Form_Resize();
}

// ---- layouts ----

void CCash::cashPageLayout() {
    const double windowWidth = 7065;
    toolbar_->place(windowWidth);
    placeTwips(TS, kTabLeft, kTabTop, 6945, platform::pixelsToTwips(TS->sizeHint().height()));
    const double tsWidth = 6945, tsHeight = 3930;
    placeTwips(tsPane_, kTabLeft, twipsOf(TS).top + twipsOf(TS).height, tsWidth,
               tsHeight - twipsOf(TS).height);
    count_->layout(kTabLeft, tsWidth);
    sizeWindow(this, windowWidth, kTabTop + tsHeight + 100);
}

void CCash::calendarPageLayout() {
    // 5. The hidden frames of the other page follow the strip's present width.
    count_->fitWidth(twipsOf(tsPane_).width);
    // 1 to 4, 6 and 9.
    const CalendarPage::Extent page = calendar_->layout();
    // 7.
    const double tsWidth = page.right + 50;
    const double tsHeight = page.bottom + 50 - kTabTop;
    const double tabHeight = twipsOf(TS).height;
    placeTwips(TS, kTabLeft, kTabTop, tsWidth, tabHeight);
    placeTwips(tsPane_, kTabLeft, kTabTop + tabHeight, tsWidth, tsHeight - tabHeight);
    // 8.
    const double windowWidth = tsWidth + 100;
    toolbar_->place(windowWidth);
    // 10.
    sizeWindow(this, windowWidth, kTabTop + tsHeight + 100);
}

// ---- close ----

void CCash::closeEvent(QCloseEvent* event) {
    // 1.
    ctx_.flags.CashShown = false;
    const cash::CashHub::Calculator calc = hub_.calculator();
    // 2, 3. A close that ends the program (the calculator hidden) leaves the write to the
    // calculator's shut-down, which writes the state with its own values in one write.
    const bool endsProgram = calc == cash::CashHub::Calculator::Hidden;
    if (!std::exchange(stateWritten_, false) && !endsProgram)
        cash::writeCashState(ctx_.settings.IniPath, stateToSave());
    tmrDate->stop();
    // 4. A minimized calculator counts as visible.
    if (calc == cash::CashHub::Calculator::Visible) {
        hub_.cashHidden();
        hide();
        event->ignore();
        return;
    }
    // 5. During the calculator's own shut-down its close request finds it closing.
    ctx_.vemt.release();
    hub_.closePreview();
    hub_.closeCalculator();
    event->accept();
}

// ---- key preview ----

bool CCash::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == keyReceiver()) keys_.pressed(key);
        if (count_->keyPress(watched, key)) return true;
        break;
    }
    case QEvent::KeyRelease:
        // The window sees the key first, then the control with the focus gets it. A release
        // that control leaves passes up through its parents: the window acts once, at the first.
        if (watched == keyReceiver()) keyUp(static_cast<QKeyEvent*>(event), watched);
        break;
    case QEvent::FocusIn:
        if (count_->focusIn(watched, event)) return true;
        break;
    case QEvent::FocusOut:
        count_->focusOut(watched, event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* CCash::keyReceiver() const {
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* focus = focusWidget();
    return focus ? focus : const_cast<CCash*>(this);
}

void CCash::keyUp(const QKeyEvent* event, QObject* watched) {
    const auto key = keys_.released(event);
    if (!key) return;
    Form_KeyUp(key->keyCode, key->modifiers);
    count_->keyUp(watched, key->keyCode);
}

void CCash::keyPressEvent(QKeyEvent* event) {
    // A key pressed over the window itself (no control has the focus); or one its control left.
    if (keyReceiver() == this) keys_.pressed(event);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        calendar_->pressDefaultButton()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCash::keyReleaseEvent(QKeyEvent* event) {
    // A key released over the window itself (no control has the focus).
    if (keyReceiver() == this) keyUp(event, this);
    event->accept();
}
