/*
 * Steps the corner picture and its caption one tick at a time: a random draw may start a run, a
 * counter carries it through ten ticks, and the tenth already returns the resting picture with the
 * idle interval.
 */
#include "calculator/corner_anim.h"

float RuntimeRandom::next() {
    // 24-bit linear congruential generator of the original runtime.
    seed_ = (seed_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(seed_) / 16777216.0f;
}

CornerAnimation::CornerAnimation() {
    auto generator = std::make_shared<RuntimeRandom>();
    random_ = [generator] { return generator->next(); };
}

CornerAnimation::Step CornerAnimation::tick(bool animationOn, const AnimTiming& timing, int uiLanguage) {
    Step step;
    if (!animationOn) return step;
    const float r = random_() * 100.0f;
    if (r <= static_cast<float>(timing.probability) && counter_ == 0) counter_ = 1;
    if (counter_ > 0) {
        step.picture = counter_ + 1;
        step.interval = timing.frameInterval;
        // The Russian word is one letter longer, so it starts with two letters; both words are
        // complete when the counter reaches 10.
        step.caption = uiLanguage == 0 ? QStringLiteral("Calculator").left(counter_)
                                       : QStringLiteral("Калькулятор").left(counter_ + 1);
        ++counter_;
    }
    if (counter_ == 11) {
        // The last frame gives way to the resting one within the same tick.
        step.picture = 1;
        counter_ = 0;
        step.interval = timing.checkInterval;
    }
    return step;
}
