// The cash window's shell: its make-up, the load, the page switch and layouts, the date
// timer's rules, the remembered state and the close.
#include "cash/ccash.h"

#include "cash/cash_hub.h"
#include "cash/cash_text_rows.h"
#include "cash/toolbar_art.h"
#include "core/run_context.h"
#include "platform/keyboard/key_codes.h"
#include "platform/ui/font_substitutes.h"
#include "platform/ui/title_frame.h"
#include "platform/ui/twips_place.h"
#include "platform/ui/up_down.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

using platform::placeTwips;
using platform::twipsOf;

namespace {

// Design places in twips.
constexpr double kToolbarHeight = 420;
constexpr double kTabLeft = 60, kTabTop = 480;
constexpr double kFrame1Top = 900;
constexpr double kDateFrameWidth = 2835, kDateFrameHeight = 3100, kBetweenFrameWidth = 2400;
constexpr double kAddFrameWidth = 5200, kAddFrameHeight = 1100;

double screenTwips(bool vertical) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return platform::pixelsToTwips(vertical ? g.height() : g.width());
}

} // namespace

CCash::CCash(RunContext& ctx, cash::CashHub& hub, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), hub_(hub) {
    setObjectName(QStringLiteral("CCash"));
    setWindowTitle(QStringLiteral("Count cash money. Date Calculator"));
    setWindowIcon(cash_art::windowIcon());
    setFont(platform::dialogFont());

    tmrDate = new QTimer(this);
    tmrDate->setInterval(250);
    connect(tmrDate, &QTimer::timeout, this, [this] { tmrDate_Timer(); });

    setupToolbar();
    tsPane_ = new QFrame(this);
    tsPane_->setFrameShape(QFrame::StyledPanel);
    TS = new QTabBar(this);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setDrawBase(false);
    TS->addTab(QStringLiteral("&Count cash"));
    TS->addTab(QStringLiteral("&Date Calculator"));
    TS->setCurrentIndex(0);
    connect(TS, &QTabBar::currentChanged, this, [this] { TS_Click(); });

    setupCountPage();

    auto frame = [this](const char* name, double width, double height) {
        auto* g = new platform::TitleFrame(this);
        g->setObjectName(QString::fromLatin1(name));
        placeTwips(g, kTabLeft + 50, kFrame1Top, width, height);
        g->hide();
        return g;
    };
    frmDate1 = frame("frmDate1", kDateFrameWidth, kDateFrameHeight);
    frmDate3 = frame("frmDate3", kBetweenFrameWidth, kDateFrameHeight);
    frmDate2 = frame("frmDate2", kDateFrameWidth, kDateFrameHeight);
    frmDateAdd = frame("frmDateAdd", kAddFrameWidth, kAddFrameHeight);
    setupCalendarPage();

    tsPane_->lower();
    watchKeys(this);
    Form_Load();
}

CCash::~CCash() = default;

void CCash::setupToolbar() {
    Toolbar = new QToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    Toolbar->setIconSize(QSize(16, 16));
    for (const cash::ToolButton& b : cash::toolButtons()) {
        QAction* a = nullptr;
        if (b.key) {
            a = Toolbar->addAction(cash_art::toolbarPicture(b.picture), QString());
            a->setObjectName(QString::fromLatin1(b.key));
            a->setData(QString::fromLatin1(b.key));
            const QString key = QString::fromLatin1(b.key);
            connect(a, &QAction::triggered, this, [this, key] { Toolbar_ButtonClick(key); });
        } else {
            a = Toolbar->addSeparator();
        }
        buttons_[b.index] = a;
    }
    for (int i : {10, 11, 13, 14})
        setButtonEnabled(i, false);
}

void CCash::SetTBar97() {
    const auto buttons = Toolbar->findChildren<QToolButton*>();
    for (QToolButton* b : buttons)
        b->setAutoRaise(true);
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
    // 8 to 13.
    calendarLoad(stored);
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
    // 3. A stored count goes in as it is; one longer than a box holds counts by its number.
    for (int row = 1; row <= cash::kRows; ++row) {
        const QString& text = s.counts[row - 1];
        txt_[row - 1]->setText(
            text.size() <= txt_[row - 1]->maxLength() ? text : cash::countText(cash::readCount(text)));
    }
    // 4.
    calendarLoadState(s);
    // Kept for the count date (load step 13 applies it with the calendars' dates).
    if (s.cashDate) DTPicker3->setDate(*s.cashDate);
    return s;
}

cash::CashWindowState CCash::stateToSave() const {
    cash::CashWindowState s;
    calendarSaveState(s);
    s.top = platform::pixelsToTwips(pos().y());
    s.left = platform::pixelsToTwips(pos().x());
    for (int row = 1; row <= cash::kRows; ++row)
        s.counts[row - 1] = txt_[row - 1]->text();
    s.cashDate = DTPicker3->date();
    return s;
}

void CCash::saveCashState() {
    cash::writeCashState(ctx_.settings.IniPath, stateToSave());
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

QAction* CCash::toolButton(int index) const {
    return index >= 1 && index <= 19 ? buttons_[index] : nullptr;
}

QAction* CCash::toolButton(const char* key) const {
    for (const cash::ToolButton& b : cash::toolButtons())
        if (b.key && qstrcmp(b.key, key) == 0) return buttons_[b.index];
    return nullptr;
}

void CCash::setButtonEnabled(int index, bool enabled) {
    if (QAction* a = toolButton(index)) a->setEnabled(enabled);
}

bool CCash::dateTimerRunning() const {
    return tmrDate->isActive();
}

void CCash::TS_Click() {
    const bool calendar = page() == cash::Page::Calendar;
    if (calendar) {
        const bool date = clipboardHoldsDate();
        setButtonEnabled(11, date);
        setButtonEnabled(14, date);
    }
    for (QWidget* w : {static_cast<QWidget*>(frm1_1), static_cast<QWidget*>(frm1_2)})
        w->setVisible(!calendar);
    for (QWidget* w : {frmDate1, frmDate2, frmDate3, frmDateAdd})
        w->setVisible(calendar);
    setButtonEnabled(7, !calendar);
    setButtonEnabled(8, !calendar);
    if (calendar) {
        setButtonEnabled(10, true);
        setButtonEnabled(13, true);
        tmrDate->start();
        calendarPageLayout();
    } else {
        for (int i : {10, 11, 13, 14})
            setButtonEnabled(i, false);
        tmrDate->stop();
        cashPageLayout();
    }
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
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) lastPress_ = {};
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

namespace {

// Sizes are of the window's client area: the caption lies outside it, so no caption height
// is added to the page heights.
void sizeWindow(QWidget* w, double width, double height) {
    w->setFixedSize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

} // namespace

void CCash::cashPageLayout() {
    const double windowWidth = 7065;
    placeTwips(Toolbar, 0, 0, windowWidth, kToolbarHeight);
    placeTwips(TS, kTabLeft, kTabTop, 6945, platform::pixelsToTwips(TS->sizeHint().height()));
    const double tsWidth = 6945, tsHeight = 3930;
    placeTwips(tsPane_, kTabLeft, twipsOf(TS).top + twipsOf(TS).height, tsWidth,
               tsHeight - twipsOf(TS).height);
    for (QGroupBox* f : {frm1_1, frm1_2}) {
        const auto p = twipsOf(f);
        placeTwips(f, kTabLeft + 50, p.top, tsWidth - 100, p.height);
    }
    const auto f1 = twipsOf(frm1_1);
    const auto v = twipsOf(lblVemt);
    placeTwips(lblVemt, f1.left + 100, v.top, f1.width - 200, v.height);
    // The total sits at the right end of its frame, across from the currency list.
    const auto f2 = twipsOf(frm1_2);
    const auto t = twipsOf(lblTotal);
    placeTwips(lblTotal, 2400, t.top, f2.width - 2400 - 120, t.height);
    sizeWindow(this, windowWidth, kTabTop + tsHeight + 100);
}

void CCash::calendarPageLayout() {
    // 1, 2.
    layoutStartFrame();
    const auto d1 = twipsOf(frmDate1);
    // 3.
    auto d3 = twipsOf(frmDate3);
    placeTwips(frmDate3, d1.left + d1.width + 50, d3.top, d3.width, d3.height);
    d3 = twipsOf(frmDate3);
    // 4.
    layoutEndFrame();
    auto d2 = twipsOf(frmDate2);
    placeTwips(frmDate2, d3.left + d3.width + 50, d2.top, d2.width, d2.height);
    d2 = twipsOf(frmDate2);
    // 5. The hidden frames of the other page follow the strip's present width.
    const double tsWidthNow = twipsOf(tsPane_).width;
    for (QGroupBox* f : {frm1_1, frm1_2}) {
        const auto p = twipsOf(f);
        placeTwips(f, p.left, p.top, tsWidthNow - 2 * p.left, p.height);
    }
    // 6.
    placeTwips(frmDate2, d2.left, d1.top, d2.width, d2.height);
    d2 = twipsOf(frmDate2);
    placeTwips(frmDate3, d3.left, d2.top, d3.width, d3.height);
    auto add = twipsOf(frmDateAdd);
    placeTwips(frmDateAdd, add.left, d2.top + d2.height - 60, add.width, add.height);
    add = twipsOf(frmDateAdd);
    // 7.
    const double tsWidth = d2.left + d2.width + 50;
    const double tsHeight = add.top + add.height + 50 - kTabTop;
    const double tabHeight = twipsOf(TS).height;
    placeTwips(TS, kTabLeft, kTabTop, tsWidth, tabHeight);
    placeTwips(tsPane_, kTabLeft, kTabTop + tabHeight, tsWidth, tsHeight - tabHeight);
    // 8.
    const double windowWidth = tsWidth + 100;
    placeTwips(Toolbar, 0, 0, windowWidth, kToolbarHeight);
    // 9.
    placeTwips(frmDateAdd, (d2.left + d2.width - add.width) / 2, add.top, add.width, add.height);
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
    if (!std::exchange(stateWritten_, false) && !endsProgram) saveCashState();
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

void CCash::watchKeys(QWidget* root) {
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* w : children)
        w->installEventFilter(this);
}

namespace {

// A popup (the box's own menu) or another window taking the focus for a while moves no focus
// within this window.
bool focusMoves(QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

bool CCash::isCashDate(const QObject* watched) const {
    return watched == DTPicker3 || watched->parent() == DTPicker3;
}

void CCash::leaveBox() {
    const int row = focusedRow_;
    focusedRow_ = 0;
    txt_Validate(row);
    txt_LostFocus(row);
}

bool CCash::eventFilter(QObject* watched, QEvent* event) {
    const int row = rowOf(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == keyReceiver()) keyDown(static_cast<QKeyEvent*>(event));
        if (row > 0) return countBoxKeyPress(row, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        // The window sees the key first, then the control with the focus gets it. A release
        // that control leaves passes up through its parents: the window acts once, at the first.
        if (watched == keyReceiver()) keyUp(static_cast<QKeyEvent*>(event), row);
        break;
    case QEvent::FocusIn:
        // A box left while the window was inactive is left now.
        if (focusedRow_ && row != focusedRow_) leaveBox();
        if (row > 0 && row != focusedRow_) {
            // The box's own focus handling first, so that the selection made here stays.
            watched->event(event);
            focusedRow_ = row;
            txt_GotFocus(row);
            return true;
        }
        if (isCashDate(watched)) highlight(nullptr, lblCashDate, true);
        break;
    case QEvent::FocusOut:
        if (!focusMoves(event)) break;
        if (row > 0 && row == focusedRow_)
            leaveBox();
        else if (isCashDate(watched))
            highlight(nullptr, lblCashDate, false);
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

void CCash::keyDown(const QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    lastPress_ = {platform::virtualKey(event->key(), event->modifiers(), event->nativeScanCode()),
                  platform::modifierState(event->modifiers())};
}

void CCash::keyUp(const QKeyEvent* event, int row) {
    if (event->isAutoRepeat()) return;
    const int code = platform::virtualKey(event->key(), event->modifiers(), event->nativeScanCode());
    int modifiers = platform::modifierState(event->modifiers());
    // A chord let go all at once may lift its modifiers a moment before its key: the
    // modifiers held at the key's press count too, so Shift held at either end still counts.
    if (code != 0 && code == lastPress_.keyCode) {
        modifiers |= lastPress_.modifiers;
        lastPress_ = {};
    }
    Form_KeyUp(code, modifiers);
    if (row > 0 && countBox(row) && countBox(row)->hasFocus()) txt_KeyUp(row, code);
}

void CCash::keyPressEvent(QKeyEvent* event) {
    // A key pressed over the window itself (no control has the focus); or one its control left.
    if (keyReceiver() == this) keyDown(event);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && pressDefaultButton()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCash::keyReleaseEvent(QKeyEvent* event) {
    // A key released over the window itself (no control has the focus).
    if (keyReceiver() == this) keyUp(event, 0);
    event->accept();
}
