#pragma once
// GatedTimer: a timer as the windows switch it (start, stop, isActive, an interval) that
// ticks only while a condition of its owner holds too. The owner says when the condition
// may have changed (reconsider); a switched-on timer with nothing to do costs no wake-ups
// and still counts as on, so every start and stop keeps its meaning.
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class GatedTimer : public QObject {
    Q_OBJECT
  public:
    explicit GatedTimer(QObject* parent = nullptr);

    // Switches the timer on (a running one starts its interval anew) or off.
    void start();
    void stop();
    // Switched on, whether or not it ticks now.
    bool isActive() const { return on_; }
    // Switched on and its condition holds: it wakes the program every interval.
    bool isTicking() const { return timer_.isActive(); }
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    int interval() const { return timer_.interval(); }

    // The condition under which a switched-on timer ticks; none: always.
    void setCondition(std::function<bool()> condition);
    // Reads the condition again: starts or stops the ticking to match.
    void reconsider();

  signals:
    void timeout();

  private:
    QTimer timer_;
    std::function<bool()> condition_;
    bool on_ = false;
};

} // namespace platform
