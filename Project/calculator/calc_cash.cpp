// The narrow part of the calculator that the cash window reaches through the root: its cash
// key's tool tip, the cash total as a result, showing the window again and its timers.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/lock_light.h"

#include <QTimer>

void Calc::setCashKeyTip(const QString& tip) {
    key(KeyId::PicCash)->setToolTip(tip);
}

void Calc::takeCashTotal(double total) {
    engine_->takeCashTotal(total);
}

void Calc::showFromOtherWindow() {
    applyLockKeyLight(ctx_, true);
    key(KeyId::picExit)->showState(1);
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    setFocus();
}

void Calc::stopTimers() {
    tmrOffAllEffect_->stop();
    tmrAnim_->stop();
    tmrHotKey_->stop();
}
