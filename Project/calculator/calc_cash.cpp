// The narrow part of the calculator that the cash window reaches: its cash key, the cash
// total as a result, showing the window again and its timers.
#include "calculator/calc.h"

#include "calculator/engine.h"
#include "calculator/lock_light.h"

#include <QTimer>

void Calc::setCashKeyTip(const QString& tip, bool rest) {
    if (!PicCash) return;
    if (rest) PicCash->showState(1);
    if (!tip.isEmpty()) PicCash->setToolTip(tip);
}

void Calc::takeCashTotal(double total) {
    engine_->takeCashTotal(total);
}

void Calc::showFromOtherWindow() {
    applyLockKeyLight(ctx_, true);
    if (picExit) picExit->showState(1);
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    setFocus();
}

void Calc::stopTimers() {
    for (QTimer* t : {tmrOffAllEffect, tmrAnim, tmrHotKey})
        if (t) t->stop();
}
