#pragma once
// Watching a program from outside on an X server (Xvfb): when its top-level window is
// mapped, when the server first draws into it, how many rectangles a change draws, and what
// /proc says of the process. Drawing is seen through a damage object on the root window that
// reports every rectangle drawn anywhere (raw rectangles), made before the program starts, so
// a window that is painted at the moment it is mapped is still seen: a window of Qt has no
// background, so the server draws nothing into it until the program does.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace xwatch {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to);

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool meets(int ox, int oy, int ow, int oh) const {
        return ox < x + width && x < ox + ow && oy < y + height && y < oy + oh;
    }
};

// A top-level window of the watched program, where it lies on the screen.
struct TopLevel {
    Window window = 0;
    Rect rect;
    Clock::time_point mapped;
    bool viewable = true;
};

// What the server drew into a set of windows over a stretch of time.
struct Drawn {
    int rects = 0;
    long long pixels = 0;
    std::optional<Clock::time_point> first;
    std::vector<Clock::time_point> times; // of each rectangle
};

class Session {
  public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False (with the reason on stderr) without a display or without the DAMAGE extension.
    bool open();
    Display* display() const { return dpy_; }

    // Starts argv[0] with argv (no shell); the start time is taken just before the fork.
    bool spawn(const std::vector<std::string>& argv);
    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }
    // False once the program has ended (it is then reaped).
    bool running();
    // SIGTERM, then SIGKILL after `graceMs`; reaps the program.
    void stop(int graceMs = 5000);

    // The program's top-level windows mapped so far, first mapped first.
    const std::vector<TopLevel>& topLevels() const { return tops_; }
    // Handles events until the program has mapped `count` top-levels (false at the deadline
    // or when it ends first).
    bool waitMapped(std::size_t count, Clock::time_point deadline);
    // What the server drew into the program's shown top-levels since the last reset.
    const Drawn& drawn() const { return drawn_; }
    void resetDrawn() { drawn_ = Drawn{}; }
    // Handles events (counting what is drawn) until `until`.
    void handleUntil(Clock::time_point until);
    // Handles events until the server draws into a top-level of the program after the last
    // reset; the time it did, nothing at the deadline or when the program ends.
    std::optional<Clock::time_point> waitDrawn(Clock::time_point deadline);
    // Handles events until nothing has been drawn into the program's windows for `quietMs`
    // and its processor time has stood still as long; false at the deadline.
    bool waitIdle(int quietMs, Clock::time_point deadline);

    // XTest: presses and releases `combo` ("7", "BackSpace", "ctrl+i", "alt+d", "KP_Add"),
    // modifiers first, into the window that has the focus, handling events for `holdMs`
    // between press and release. The time of the press; nothing for an unknown key name.
    std::optional<Clock::time_point> tap(const std::string& combo, int holdMs = 0);
    // Gives the keyboard focus to a top-level of the program.
    void focus(std::size_t index);

  private:
    void handle(const XEvent& ev);
    void pump(Clock::time_point until); // one wait for events, at most until `until`
    pid_t windowPid(Window w);
    TopLevel* find(Window w);

    Display* dpy_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    Damage damage_ = 0;
    Atom pidAtom_ = 0;
    pid_t pid_ = -1;
    Clock::time_point started_;
    std::vector<TopLevel> tops_;
    Drawn drawn_;
    Clock::time_point lastDrawn_;
};

// ---- /proc ----
// A "Key:  value kB" field of /proc/<pid>/status, in KiB (-1 when missing).
long statusKiB(pid_t pid, const char* key);
// User and system processor time of the whole process, in clock ticks.
long long cpuTicks(pid_t pid);

// One thread's voluntary context switches: it went to sleep and was woken again.
struct ThreadSwitches {
    pid_t tid = 0;
    std::string name;
    long long voluntary = 0;
};
std::vector<ThreadSwitches> threadSwitches(pid_t pid);

} // namespace xwatch
