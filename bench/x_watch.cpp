/*
 * Starts a program, follows it through the events of an X server and reads its figures from /proc.
 * Session::open has to come first, as it makes the connection and the damage object; spawn then
 * sets the process that new windows are matched against. The wait functions and tap share one
 * path: pump waits briefly and passes each event to handle, which updates tops_ and drawn_. No
 * thread works behind them, so events are taken in only while one of these calls runs.
 */
#include "x_watch.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace xwatch {

namespace {

// Windows of the program may go while we look at them.
int ignoreErrors(Display*, XErrorEvent*) {
    // Xlib's default handler would end the watcher; with this one the failed request merely
    // reports failure to its caller.
    return 0;
}

// Names other than these three must be X keysym names in their exact case; an unknown one gives
// NoSymbol, which tap turns down.
KeySym keysymOf(const std::string& name) {
    if (name == "ctrl") return XK_Control_L;
    if (name == "alt") return XK_Alt_L;
    if (name == "shift") return XK_Shift_L;
    return XStringToKeysym(name.c_str());
}

} // namespace

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Session::~Session() {
    if (pid_ > 0) stop(2000);
    if (dpy_) {
        if (damage_) XDamageDestroy(dpy_, damage_);
        XCloseDisplay(dpy_);
    }
}

bool Session::open() {
    dpy_ = XOpenDisplay(nullptr);
    if (!dpy_) {
        std::fprintf(stderr, "x_watch: no X display\n");
        return false;
    }
    XSetErrorHandler(ignoreErrors);
    int damageError = 0, major = 0, minor = 0;
    // The server assigns event numbers to extensions at run time, so handle recognises damage
    // events by the base stored here.
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &damageError) ||
        !XDamageQueryVersion(dpy_, &major, &minor)) {
        std::fprintf(stderr, "x_watch: the X server has no DAMAGE extension\n");
        return false;
    }
    int xtestEvent = 0, xtestError = 0;
    if (!XTestQueryExtension(dpy_, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "x_watch: the X server has no XTEST extension\n");
        return false;
    }
    root_ = DefaultRootWindow(dpy_);
    pidAtom_ = XInternAtom(dpy_, "_NET_WM_PID", False);
    // This reports only direct children of the root, so windows nested deeper never enter tops_.
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    damage_ = XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
    // The round trip brings in the events caused so far, so the loop below can empty the queue
    // without blocking.
    XSync(dpy_, False);
    // What was drawn before the program starts is not its drawing.
    while (XPending(dpy_)) {
        XEvent ev;
        XNextEvent(dpy_, &ev);
    }
    return true;
}

bool Session::spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    XSync(dpy_, False);
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        // The watcher's output is its figures: the program's own goes to stderr.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // execv does not search PATH, so args[0] must be a path. If it fails, spawn has still
        // returned true, and the caller learns of it when running() finds the child ended.
        execv(args[0], args.data());
        _exit(127);
    }
    return pid_ > 0;
}

bool Session::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // Once reaped, the number may go to another process; -1 keeps stop from signalling that
        // one.
        pid_ = -1;
        return false;
    }
    return true;
}

void Session::stop(int graceMs) {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::milliseconds(graceMs);
    int status = 0;
    // waitpid gives 0 while the program lives, so the loop ends as soon as it is reaped. SIGKILL
    // cannot be caught, which is why the wait after it may block.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
}

pid_t Session::windowPid(Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(dpy_, w, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
            Success &&
        data) {
        // Xlib returns items of format 32 as unsigned long, even where that has 64 bits. The
        // result stays 0 for a window without the property.
        if (n == 1 && format == 32) pid = pid_t(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// The pointer is good only until the next push_back to tops_.
TopLevel* Session::find(Window w) {
    for (TopLevel& t : tops_)
        if (t.window == w) return &t;
    return nullptr;
}

void Session::handle(const XEvent& ev) {
    const auto now = Clock::now();
    if (ev.type == MapNotify && ev.xmap.event == root_) {
        // A window shown again keeps its first map time and its place, so waitMapped does not
        // count it twice.
        if (TopLevel* t = find(ev.xmap.window)) {
            t->viewable = true;
            return;
        }
        XWindowAttributes a;
        if (ev.xmap.override_redirect || !XGetWindowAttributes(dpy_, ev.xmap.window, &a) || a.width <= 1)
            return;
        // Qt names the process on each top-level; a window without the name is taken as ours,
        // as nothing else runs on this server.
        const pid_t owner = windowPid(ev.xmap.window);
        if (owner != 0 && owner != pid_) return;
        // Entries are never removed, only marked as not viewable, so an index given to focus keeps
        // its meaning.
        tops_.push_back({ev.xmap.window, {a.x, a.y, a.width, a.height}, now, true});
    } else if (ev.type == UnmapNotify && ev.xunmap.event == root_) {
        if (TopLevel* t = find(ev.xunmap.window)) t->viewable = false;
    } else if (ev.type == ConfigureNotify && ev.xconfigure.event == root_) {
        if (TopLevel* t = find(ev.xconfigure.window))
            t->rect = {ev.xconfigure.x, ev.xconfigure.y, ev.xconfigure.width, ev.xconfigure.height};
    } else if (ev.type == DestroyNotify && ev.xdestroywindow.event == root_) {
        if (TopLevel* t = find(ev.xdestroywindow.window)) t->viewable = false;
    } else if (ev.type == damageEvent_ + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
        for (const TopLevel& t : tops_) {
            if (!t.viewable || !t.rect.meets(d.area.x, d.area.y, d.area.width, d.area.height)) continue;
            // The overlap of both rectangles, in root coordinates: a window at x 100, 200 wide,
            // and damage at x 250, 100 wide, give min(350, 300) - max(250, 100) = 50.
            const int w = std::min(d.area.x + d.area.width, t.rect.x + t.rect.width) -
                          std::max<int>(d.area.x, t.rect.x);
            const int h = std::min(d.area.y + d.area.height, t.rect.y + t.rect.height) -
                          std::max<int>(d.area.y, t.rect.y);
            ++drawn_.rects;
            drawn_.pixels += static_cast<long long>(w) * h;
            if (!drawn_.first) drawn_.first = now;
            drawn_.times.push_back(now);
            lastDrawn_ = now;
            // A rectangle over two overlapping windows counts once, for the one mapped first.
            break;
        }
    }
}

void Session::pump(Clock::time_point until) {
    XFlush(dpy_);
    // Events Xlib has already read would not wake poll, so its queue is checked first.
    if (!XPending(dpy_)) {
        // At most 10 ms pass in one wait, so callers soon notice a deadline or the program's end.
        // Rounding up turns 0.3 ms into 1 instead of a busy loop on 0.
        const double ms = std::clamp(msBetween(Clock::now(), until), 0.0, 10.0);
        pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
        poll(&p, 1, int(ms + 0.999));
    }
    while (XPending(dpy_)) {
        XEvent ev;
        XNextEvent(dpy_, &ev);
        handle(ev);
    }
}

void Session::handleUntil(Clock::time_point until) {
    while (Clock::now() < until)
        pump(until);
}

bool Session::waitMapped(std::size_t count, Clock::time_point deadline) {
    while (tops_.size() < count) {
        if (Clock::now() >= deadline || !running()) return false;
        pump(deadline);
    }
    return true;
}

std::optional<Clock::time_point> Session::waitDrawn(Clock::time_point deadline) {
    while (!drawn_.first) {
        if (Clock::now() >= deadline || !running()) return std::nullopt;
        pump(deadline);
    }
    return drawn_.first;
}

bool Session::waitIdle(int quietMs, Clock::time_point deadline) {
    const auto quiet = std::chrono::milliseconds(quietMs);
    auto busy = Clock::now();
    long long ticks = cpuTicks(pid_);
    // Earlier drawing is forgotten, so the quiet time counts from this call and true takes at
    // least quietMs.
    lastDrawn_ = Clock::time_point{};
    while (Clock::now() < deadline) {
        if (!running()) return false;
        pump(std::min(deadline, Clock::now() + std::chrono::milliseconds(10)));
        const long long t = cpuTicks(pid_);
        const auto now = Clock::now();
        if (t != ticks) {
            ticks = t;
            busy = now;
        }
        // The later activity counts: with 500 ms of quiet, processor time last seen at 100 ms and
        // drawing at 300 ms, this holds from 800 ms on.
        if (now - std::max(busy, lastDrawn_) >= quiet) return true;
    }
    return false;
}

std::optional<Clock::time_point> Session::tap(const std::string& combo, int holdMs) {
    std::vector<KeyCode> codes;
    std::stringstream keys(combo);
    std::string key;
    while (std::getline(keys, key, '+')) {
        const KeySym sym = keysymOf(key);
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy_, sym);
        // All names are resolved before the first press, so an unknown one leaves no key held
        // down.
        if (!code) {
            std::fprintf(stderr, "x_watch: no key \"%s\"\n", key.c_str());
            return std::nullopt;
        }
        codes.push_back(code);
    }
    if (codes.empty()) return std::nullopt;
    for (KeyCode c : codes)
        XTestFakeKeyEvent(dpy_, c, True, CurrentTime);
    // The server has handled the presses when this returns, so the time taken next does not
    // precede them.
    XSync(dpy_, False);
    const auto pressed = Clock::now();
    handleUntil(pressed + std::chrono::milliseconds(holdMs));
    // Release runs backwards: "ctrl+i" lets go of i while ctrl is still down.
    for (auto c = codes.rbegin(); c != codes.rend(); ++c)
        XTestFakeKeyEvent(dpy_, *c, False, CurrentTime);
    XSync(dpy_, False);
    return pressed;
}

void Session::focus(std::size_t index) {
    if (index >= tops_.size()) return;
    XSetInputFocus(dpy_, tops_[index].window, RevertToPointerRoot, CurrentTime);
    XSync(dpy_, False);
}

long statusKiB(pid_t pid, const char* key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word) {
        // The key must include its colon, as words are split at blanks only. Skipping the rest of
        // each other line keeps values from being taken for keys.
        if (word == key) {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

long long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name may hold blanks and parentheses: the fields start after the last ')'.
    const std::size_t close = line.rfind(')');
    // No line could be read, as when the process is gone.
    if (close == std::string::npos) return -1;
    // Skipping ") " leads to the state, which is field 3 of the line; hence the count from 3, with
    // user time at 14 and system time at 15.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return utime + stime;
}

std::vector<ThreadSwitches> threadSwitches(pid_t pid) {
    std::vector<ThreadSwitches> out;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return out;
    while (const dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream status(tasks + "/" + e->d_name + "/status");
        ThreadSwitches t;
        t.tid = pid_t(std::atoi(e->d_name));
        std::string word;
        while (status >> word) {
            if (word == "Name:") {
                std::getline(status >> std::ws, t.name); // may hold blanks
                // getline has already taken the line's end; the ignore below would swallow the
                // following line.
                continue;
            }
            if (word == "voluntary_ctxt_switches:") status >> t.voluntary;
            status.ignore(1 << 12, '\n');
        }
        out.push_back(t);
    }
    closedir(dir);
    // readdir promises no order; sorting by tid lets two snapshots be compared.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.tid < b.tid; });
    return out;
}

} // namespace xwatch
