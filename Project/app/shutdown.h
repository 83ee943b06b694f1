#pragma once
// The end of a session (logout, SIGTERM, SIGHUP, SIGINT) runs the calculator's own
// shut-down, once, so that no change is lost. Signals are turned into an event of the
// user-interface thread through a pipe; nothing else happens in the signal handler.
#include <QObject>

class Calc;
class QSocketNotifier;

class SessionEnd : public QObject {
    Q_OBJECT
  public:
    explicit SessionEnd(Calc& calc, QObject* parent = nullptr);
    ~SessionEnd() override;

  private:
    void end();
    Calc& calc_;
    QSocketNotifier* notifier_ = nullptr;
};
