/*
 * Joins an on switch and an optional condition into one wanted state, which reconsider compares
 * with the QTimer's actual state.
 */
#include "platform/ui/gated_timer.h"

namespace platform {

GatedTimer::GatedTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &GatedTimer::timeout);
}

void GatedTimer::start() {
    on_ = true;
    // Stopped first, so that reconsider finds it idle and begins a full interval.
    timer_.stop();
    reconsider();
}

void GatedTimer::stop() {
    on_ = false;
    timer_.stop();
}

void GatedTimer::setCondition(std::function<bool()> condition) {
    condition_ = std::move(condition);
    reconsider();
}

void GatedTimer::reconsider() {
    const bool tick = on_ && (!condition_ || condition_());
    // A timer that already runs is left alone, so its current interval isn't cut short.
    if (tick == timer_.isActive()) return;
    if (tick)
        timer_.start();
    else
        timer_.stop();
}

} // namespace platform
