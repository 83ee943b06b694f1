#pragma once
// The corner animation: every idle tick may start a run with AnimProbability percent; a
// run shows frames 2 to 11 of the corner's list, one per tick, while the caption is typed
// out letter by letter, then returns to frame 1 and the idle interval.
#include <QString>
#include <cstdint>
#include <functional>

// The original runtime's pseudo-random generator: the same sequence in every run,
// numbers in [0, 1) in single precision.
class RuntimeRandom {
  public:
    float next();

  private:
    std::uint32_t seed_ = 0x50000;
};

struct AnimTiming {
    int probability = 50;      // percent
    int frameInterval = 100;   // ms while playing
    int checkInterval = 10000; // ms while idle
};

class CornerAnimation {
  public:
    // What one tick asks of the window: picture 0, a negative interval and a null caption
    // leave the window as it is.
    struct Step {
        int picture = 0;
        int interval = -1;
        QString caption;
    };

    CornerAnimation();
    // The source of numbers in [0, 1); tests fix it.
    void setRandomSource(std::function<float()> source) { random_ = std::move(source); }

    Step tick(bool animationOn, const AnimTiming& timing, int uiLanguage);
    int counter() const { return counter_; }
    void reset() { counter_ = 0; }

  private:
    std::function<float()> random_;
    std::int16_t counter_ = 0;
};
