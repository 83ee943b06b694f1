// The calculator as a window: dragging the borderless window, the window menu, small and
// big view, the rounded region, always on top, the lock-key hot key, the corner animation,
// activation and resizing, and the commands that open the other windows.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/label_events.h"
#include "calculator/lock_light.h"
#include "calculator/window_region.h"
#include "core/ini_file.h"
#include "core/shell_services.h"
#include "core/window_hub.h"
#include "platform/keyboard/keyboard.h"
#include "platform/ui/twips.h"
#include "platform/vb/vb_error.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRegion>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <limits>

namespace {

// A rectangle with elliptic corners, right and bottom exclusive, as a region.
QRegion roundRectRegion(const region::RoundRect& r) {
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return {};
    const QRect whole(r.left, r.top, width, height);
    const int ew = std::min(r.ellipseWidth, width), eh = std::min(r.ellipseHeight, height);
    if (ew < 2 || eh < 2) return QRegion(whole);
    const double a = ew / 2.0, b = eh / 2.0;
    const int band = eh / 2; // rows cut at the top and again at the bottom
    QRegion result(r.left, r.top + band, width, height - 2 * band);
    for (int i = 0; i < band; ++i) {
        const double dy = (b - (i + 0.5)) / b;
        const int inset = static_cast<int>(std::lround(a - a * std::sqrt(std::max(0.0, 1.0 - dy * dy))));
        const int w = width - 2 * inset;
        if (w <= 0) continue;
        result += QRect(r.left + inset, r.top + i, w, 1);
        result += QRect(r.left + inset, r.bottom - 1 - i, w, 1);
    }
    return result;
}

QString pick(int language, const char* english, const char* russian) {
    return language != 0 ? QString::fromUtf8(russian) : QString::fromUtf8(english);
}

} // namespace

void Calc::setupWindow() {
    setMouseTracking(true);

    // The focus sink: keys typed while the calculator is active reach the map through it.
    opb_ = new QWidget(this);
    opb_->setObjectName(QStringLiteral("opb"));
    opb_->setFocusPolicy(Qt::StrongFocus);
    opb_->setGeometry(platform::twipsRect(6435, 2340, 105, 225));
    setFocusProxy(opb_);

    // The window menu. Captions are the language step's; the shortcuts are only shown,
    // the keyboard map handles them.
    mnuForm = new QMenu(this);
    mnuForm->setObjectName(QStringLiteral("mnuForm"));
    auto entry = [this](QAction*& action, const char* name, const QString& caption,
                        const QKeySequence& keys) {
        if (!action) action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) {
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        mnuForm->addAction(action);
        return action;
    };
    const bool ownRestore = !mnuRestore, ownMinimized = !mnuMinimized, ownClose = !mnuClose;
    entry(mnuHelp, "mnuHelp", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1));
    mnuSep010 = mnuForm->addSeparator();
    entry(mnuScins, "mnuScins", QStringLiteral("&Skins"), QKeySequence(Qt::CTRL | Qt::Key_W));
    entry(mnuOption, "mnuOption", QStringLiteral("Option"), QKeySequence(Qt::CTRL | Qt::Key_O));
    entry(mnuTools, "mnuTools", QStringLiteral("&Tools"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuSep5 = mnuForm->addSeparator();
    entry(mnuRestore, "mnuRestore", QStringLiteral("&Восстановить"), {});
    entry(mnuMinimized, "mnuMinimized", QStringLiteral("&Свернуть"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuSep4 = mnuForm->addSeparator();
    entry(mnuClose, "mnuClose", QStringLiteral("&Закрыть"), {});
    connect(mnuHelp, &QAction::triggered, this, [this] { showHelp(ctx_); });
    connect(mnuScins, &QAction::triggered, this, [this] { showSkinChooser(); });
    connect(mnuOption, &QAction::triggered, this, [this] { openOptions(); });
    connect(mnuTools, &QAction::triggered, this, [this] { toggleCashWindow(); });
    // The menus' area wires these when it creates them.
    if (ownRestore) connect(mnuRestore, &QAction::triggered, this, [this] { mnuRestore_Click(); });
    if (ownMinimized) connect(mnuMinimized, &QAction::triggered, this, [this] { mnuMinimized_Click(); });
    if (ownClose) connect(mnuClose, &QAction::triggered, this, [this] { mnuClose_Click(); });

    // Surfaces that are not keys drag the window and open the window menu.
    wireSurface(picMain_, true);
    wireSurface(PicNiz_, false);
    wireSurface(Ugol_, false);
    // The display: its pointer moves reach the window's own handler (a label passes them
    // on); a double click changes the sign.
    auto* onPanel = new LabelEvents(panel_);
    connect(onPanel, &LabelEvents::doubleClicked, this, [this] {
        engine_->Panel_Plus_Minus();
        setFocus();
    });
    // The words line rests the keys but never drags on a move: its events stop at the label,
    // and only the drag its press started follows the pointer, where the platform cannot
    // move the window itself.
    text_vemt_->setAttribute(Qt::WA_NoMousePropagation);
    auto* onWords = new LabelEvents(text_vemt_);
    connect(onWords, &LabelEvents::mouseMove, this,
            [this](Qt::MouseButtons buttons, const QPoint& globalPos) {
                if (buttons & Qt::LeftButton) {
                    if (dragging_) {
                        move(globalPos - dragAnchor_);
                        return;
                    }
                    if (dragPress_ && dragDistanceReached(globalPos)) {
                        startDrag(globalPos);
                        return;
                    }
                }
                ctx_.keys.KeyEffectId = 0;
                offAllPicturesEffect();
            });
    connect(onWords, &LabelEvents::mouseUp, this, [this](Qt::MouseButton button, const QPoint&) {
        if (button != Qt::LeftButton) return;
        dragging_ = false;
        dragAnchor_ = QPoint();
        dragPress_.reset();
    });

    tmrHotKey_->setInterval(50);
    tmrHotKey_->stop();
    connect(tmrHotKey_, &QTimer::timeout, this, [this] { tmrHotKey_Timer(); });
    tmrAnim_->setInterval(10000);
    tmrAnim_->setCondition([this] { return ctx_.settings.AnimationOn; });
    connect(tmrAnim_, &platform::GatedTimer::timeout, this, [this] { tmrAnim_Timer(); });
    tmrAnim_->start();
}

void Calc::wireSurface(PictureKey* surface, bool menuOnlyInside) {
    if (!surface) return;
    connect(surface, &PictureKey::mouseDown, this, [this, surface](Qt::MouseButton button, int x, int y) {
        if (button == Qt::LeftButton)
            armDrag(surface->mapToGlobal(QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y))));
    });
    connect(surface, &PictureKey::mouseMove, this, [this, surface](Qt::MouseButtons buttons, int x, int y) {
        surfaceMouseMove(
            buttons, surface->mapToGlobal(QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y))));
    });
    connect(surface, &PictureKey::mouseUp, this,
            [this, surface, menuOnlyInside](Qt::MouseButton button, int x, int y) {
                surfaceMouseUp(button, !menuOnlyInside || surface->inside(x, y));
            });
}

void Calc::surfaceMouseUp(Qt::MouseButton button, bool inside) {
    if (button == Qt::LeftButton) {
        dragging_ = false;
        dragPress_.reset();
    }
    if (button == Qt::RightButton && inside) showWindowMenu();
}

void Calc::surfaceMouseMove(Qt::MouseButtons buttons, const QPoint& globalPos) {
    ctx_.keys.KeyEffectId = 0;
    offAllPicturesEffect();
    if (!(buttons & Qt::LeftButton)) {
        dragging_ = false;
        dragPress_.reset();
        return;
    }
    if (dragging_) {
        move(globalPos - dragAnchor_);
        return;
    }
    if (!dragPress_) armDrag(globalPos); // a press this window did not see
    if (dragDistanceReached(globalPos)) startDrag(globalPos);
}

void Calc::startDrag(const QPoint& globalPos) {
    apiMoveForm();
    if (dragging_) move(globalPos - dragAnchor_); // the window follows the pointer itself
}

void Calc::armDrag(const QPoint& globalPos) {
    dragPress_ = globalPos;
}

bool Calc::dragDistanceReached(const QPoint& globalPos) {
    // A press that has not moved the platform's drag distance stays a click: a window move
    // started at once would take the pointer, and with it the second click of a double click.
    if ((globalPos - *dragPress_).manhattanLength() < QApplication::startDragDistance()) return false;
    dragAnchor_ = *dragPress_ - pos();
    pointerPos_ = globalPos;
    dragPress_.reset();
    return true;
}

void Calc::mousePressEvent(QMouseEvent* event) {
    // The background, and the display and memory display, whose presses reach the window.
    if (event->button() == Qt::LeftButton) armDrag(event->globalPosition().toPoint());
}

void Calc::apiMoveForm() {
    // The window manager moves the window until the button is released; where it cannot,
    // the window follows the pointer itself.
    if (QWindow* window = windowHandle(); window && window->startSystemMove()) {
        dragging_ = false;
        return;
    }
    if (!dragging_ && dragAnchor_.isNull()) dragAnchor_ = QCursor::pos() - pos();
    dragging_ = true;
}

void Calc::mouseMoveEvent(QMouseEvent* event) {
    surfaceMouseMove(event->buttons(), event->globalPosition().toPoint());
}

void Calc::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        dragAnchor_ = QPoint();
        dragPress_.reset();
    }
    // Only a release on the window's own background: controls have menus of their own.
    const QPoint p = event->position().toPoint();
    if (childAt(p) != nullptr) return;
    if (event->button() == Qt::RightButton && p.x() >= 0 && p.y() >= 0 && p.x() <= width() &&
        p.y() <= height())
        showWindowMenu();
}

void Calc::showWindowMenu() {
    mnuRestore->setEnabled(!isVisible());
    pointerPos_ = QCursor::pos();
    mnuForm->popup(pointerPos_);
}

void Calc::vid_big() {
    const SkinLook& look = ctx_.skin;
    resize(platform::twipsToPixels(look.BigViewWidth), platform::twipsToPixels(look.BigViewHeight));
    if (PicNiz_) PicNiz_->hide();
    if (picPravo_) picPravo_->hide();
}

void Calc::PicCl_Clicked() {
    AppSettings& s = ctx_.settings;
    const SkinLook& look = ctx_.skin;
    if (s.BigView != 0) {
        key(KeyId::PicCl)->showState(2);
        if (PicNiz_ && look.HorizontalStripVisible == 1) PicNiz_->show();
        if (picPravo_ && look.VerticalStripVisible == 1) picPravo_->show();
        resize(platform::twipsToPixels(look.SmallViewWidth), platform::twipsToPixels(look.SmallViewHeight));
        key(KeyId::PicCl)
            ->setToolTip(pick(s.UiLanguage, "Change the size of calculator (Ctrl+M)",
                              "Отобразить подробные данные (Ctrl+M)"));
        s.BigView = 0;
    } else {
        vid_big();
        key(KeyId::PicCl)->showState(4);
        UpdateTextVemt();
        if (PicNiz_) PicNiz_->hide();
        key(KeyId::PicCl)
            ->setToolTip(pick(s.UiLanguage, "Change the size of calculator (Ctrl+M)",
                              "Скрыть подробные данные (Ctrl+M)"));
        s.BigView = 1;
    }
    transpar();
}

void Calc::PicTop_Clicked() {
    AppSettings& s = ctx_.settings;
    if (s.AlwaysOnTop == -1) {
        s.AlwaysOnTop = -2;
        key(KeyId::PicTop)->showState(2);
        key(KeyId::PicTop)
            ->setToolTip(
                pick(s.UiLanguage, "Enable always on top (Ctrl+T)", "Включить поверх всех окон (Ctrl+T)"));
    } else {
        key(KeyId::PicTop)->showState(4);
        s.AlwaysOnTop = -1;
        key(KeyId::PicTop)
            ->setToolTip(
                pick(s.UiLanguage, "Disable always on top (Ctrl+T)", "Отменить поверх всех окон (Ctrl+T)"));
    }
    applyZOrder();
}

void Calc::applyZOrder() {
    // On X11 the hint is the window manager's _NET_WM_STATE_ABOVE; a shown window keeps its
    // place and stays mapped while the state changes.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, ctx_.settings.AlwaysOnTop == -1);
    if (flags != windowFlags()) {
        if (QWindow* window = windowHandle()) {
            overrideWindowFlags(flags);
            window->setFlags(flags);
        } else {
            setWindowFlags(flags);
        }
    }
    if (isVisible()) raise();
}

void Calc::transpar() {
    const QRect client = rect();
    const QRect outer = frameGeometry();
    const region::RoundRect r =
        region::windowRegion(client.width(), client.height(), outer.width(), outer.height(),
                             ctx_.skin.CornerRoundX, ctx_.skin.CornerRoundY);
    QRegion shape = roundRectRegion(r);
    // The region is given in the window's coordinates, the mask in the client's.
    shape.translate(outer.topLeft() - geometry().topLeft());
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
}

int Calc::ScalX(const int& tw) const {
    return platform::scaleToTwips(tw);
}
int Calc::ScalY(const int& tw) const {
    return platform::scaleToTwips(tw);
}

void Calc::OpredRect() {
    clientRect_ = rect();
    const QRect outer = frameGeometry();
    measuredWidth_ = outer.width();
    measuredHeight_ = outer.height();
    ctx_.skin.FrameWidth = static_cast<int>(std::nearbyint(measuredWidth_)) - clientRect_.width();
    ctx_.skin.FrameHeight = static_cast<int>(std::nearbyint(measuredHeight_)) - clientRect_.height();
}

void Calc::openOptions() {
    ctx_.windows->openOptionsFromCalc();
}

void Calc::showSkinChooser() {
    hide();
    if (QWidget* cash = ctx_.flags.CashShown ? ctx_.windows->createdCash() : nullptr) cash->hide();
    ctx_.windows->openSkinChooser();
}

void Calc::toggleCashWindow() {
    QWidget& cash = ctx_.windows->cashWindow();
    const int language = ctx_.settings.UiLanguage;
    if (cash.isVisible()) {
        key(KeyId::PicCash)->showState(2);
        const QPoint place = cash.pos();
        const QString& ini = ctx_.settings.IniPath;
        iniWriteAll(ini, {{IniSection::Cash, IniKey::Top,
                           QString::number(static_cast<float>(platform::pixelsToTwips(place.y())))},
                          {IniSection::Cash, IniKey::Left,
                           QString::number(static_cast<float>(platform::pixelsToTwips(place.x())))}});
        cash.close();
        ctx_.flags.CashShown = false;
        key(KeyId::PicCash)
            ->setToolTip(pick(language, "Show cash money and Date Calculator (Ctrl+I)",
                              "Показать расчёт наличных и календарь(Ctrl+I)"));
    } else {
        key(KeyId::PicCash)->showState(4);
        cash.show();
        ctx_.flags.CashShown = true;
        key(KeyId::PicCash)
            ->setToolTip(pick(language, "Hide cash money and Date Calculator (Ctrl+I)",
                              "Убрать расчёт наличных и календарь (Ctrl+I)"));
    }
}

void Calc::cashKeyAtRest() {
    PictureKey* cashKey = key(KeyId::PicCash);
    cashKey->showState(1);
    // A language other than these two leaves the tip.
    if (ctx_.settings.UiLanguage == 0)
        cashKey->setToolTip(QStringLiteral("Show cash money and Date Calculator (Ctrl+I)"));
    else if (ctx_.settings.UiLanguage == 1)
        cashKey->setToolTip(QStringLiteral("Показать расчёт наличных и календарь (Ctrl+I)"));
}

void Calc::tmrHotKey_Timer() {
    if (ctx_.settings.HotKeyLock != 0) hotKeyPoll(hotkey::polledKey(ctx_.settings.HotKeyLock));
}

void Calc::hotKeyPoll(int key) {
    const std::int16_t reading = ctx_.keyboard ? ctx_.keyboard->asyncKeyState(key) : 0;
    if (!hotKeyReadings.released(reading)) return;
    const int lamp = ctx_.settings.HotKeyLamp;
    if (isVisible()) {
        hide();
        setLockKeyLight(ctx_, key, hotkey::lightOn(lamp, false), true);
        tmrOffAllEffect_->stop();
        tmrAnim_->stop();
    } else {
        show();
        setLockKeyLight(ctx_, key, hotkey::lightOn(lamp, true), true);
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        activateWindow();
        raise();
        setFocus();
        tmrOffAllEffect_->start();
        tmrAnim_->start();
    }
}

void Calc::tmrAnim_Timer() {
    const SkinLook& look = ctx_.skin;
    const AnimTiming timing{look.AnimProbability, look.AnimFrameInterval, look.AnimCheckInterval};
    // An idle interval of 0 never tries to start a run (the timer stops at its first tick).
    if (cornerAnimation.counter() == 0 && look.AnimCheckInterval == 0) {
        tmrAnim_->stop();
        return;
    }
    const CornerAnimation::Step step =
        cornerAnimation.tick(ctx_.settings.AnimationOn, timing, ctx_.settings.UiLanguage);
    if (step.picture > 0 && Ugol_) Ugol_->setPicture(ImageList3_.pictureOr(step.picture));
    // A frame interval of 0 shows the next frame at the next turn of the event loop.
    if (step.interval > 0 || (step.interval == 0 && cornerAnimation.counter() > 0))
        tmrAnim_->setInterval(step.interval);
    else if (step.interval == 0)
        tmrAnim_->stop();
    if (!step.caption.isNull()) setWindowTitle(step.caption);
}

void Calc::Form_Activate() {
    // The start-up's hourglass ends here.
    unsetCursor();
    if (isVisible() && opb_) opb_->setFocus(Qt::ActiveWindowFocusReason);
}

void Calc::Form_Resize() {
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    for (platform::GatedTimer* t : {tmrOffAllEffect_, tmrAnim_}) {
        if (!normal)
            t->stop();
        else if (!t->isActive())
            t->start();
    }
}

void Calc::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Calc::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    else if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}
