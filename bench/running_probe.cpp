// running_probe: the running program, started here on an X server (Xvfb) and driven by
// XTest as a user drives it, watched from outside. Every mode first waits for the window to
// be mapped, painted and idle (nothing drawn and no processor time for a second), then gives
// it the keyboard focus.
//
//   press [--presses N] [--hold MS] [--after MS] -- PROGRAM [ARGS...]
//       N key presses (default 9), "7" and BackSpace by turns, each held MS (default 30);
//       for each, the rectangles the server draws into the program's windows from the press
//       until MS (default 300) after the release, how many pixels they cover, and the bursts
//       they came in (rectangles less than 20 ms apart) with the time from the press.
//       Goal: at most 4 rectangles a press.
//   rest [--seconds S] [--step KEYS]... [--no-goal] -- PROGRAM [ARGS...]
//       each step (e.g. "ctrl+i", "alt+d") pressed in the newest window of the program, then
//       the program left alone for S seconds (default 30): its wake-ups, counted as the
//       voluntary context switches of all its threads (/proc/PID/task/*/status: a thread
//       that sleeps in poll and is woken by a timer, a socket or another thread counts one
//       each time it sleeps again, and a thread that ends one more; reading /proc wakes
//       nothing), by thread, and the rectangles drawn meanwhile. Goal: none (--no-goal where a setting asks
//       for them).
//   tape [--numbers N] -- PROGRAM [ARGS...]
//       after 50 numbers to warm up, N numbers (default 5,000) typed, each its digits and then
//       the keypad's "+"; with the tape's subtotals on (the default) each number adds four
//       lines (the number, "+", "=", the subtotal). The growth of the process's anonymous
//       resident memory (RssAnon: heap and separately mapped blocks) a line. Goal: 200 B.
#include "x_watch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using xwatch::Clock;

struct Options {
    std::string mode;
    int presses = 9, holdMs = 30, afterMs = 300, seconds = 30, numbers = 5000;
    bool goal = true;
    std::vector<std::string> steps;
    std::vector<std::string> program;
};

bool parse(int argc, char** argv, Options& o) {
    if (argc < 2) return false;
    o.mode = argv[1];
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string a = argv[i];
        if (a == "--no-goal") {
            o.goal = false;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--presses")
            o.presses = std::atoi(v);
        else if (a == "--hold")
            o.holdMs = std::atoi(v);
        else if (a == "--after")
            o.afterMs = std::atoi(v);
        else if (a == "--seconds")
            o.seconds = std::atoi(v);
        else if (a == "--numbers")
            o.numbers = std::atoi(v);
        else if (a == "--step")
            o.steps.push_back(v);
        else
            return false;
    }
    if (i + 1 >= argc) return false;
    o.program.assign(argv + i + 1, argv + argc);
    return o.mode == "press" || o.mode == "rest" || o.mode == "tape";
}

const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

// Started, mapped, painted, idle and focused; false (with the reason) otherwise.
bool start(xwatch::Session& s, const Options& o) {
    if (!s.open() || !s.spawn(o.program)) return false;
    const auto deadline = s.started() + 30s;
    if (!s.waitMapped(1, deadline) || !s.waitDrawn(deadline)) {
        std::fprintf(stderr, "running_probe: %s showed no painted window within 30 s\n",
                     o.program[0].c_str());
        return false;
    }
    s.focus(0);
    if (!s.waitIdle(1000, Clock::now() + 15s))
        std::fprintf(stderr, "running_probe: the program was not idle within 15 s of its start\n");
    return true;
}

// The program's newest top-level that is shown.
std::size_t newestShown(const xwatch::Session& s) {
    for (std::size_t i = s.topLevels().size(); i-- > 0;)
        if (s.topLevels()[i].viewable) return i;
    return 0;
}

int press(xwatch::Session& s, const Options& o) {
    std::vector<int> rects;
    for (int i = 0; i < o.presses; ++i) {
        const char* key = i % 2 ? "BackSpace" : "7";
        s.resetDrawn();
        const auto pressed = s.tap(key, o.holdMs);
        if (!pressed) return 2;
        s.handleUntil(Clock::now() + std::chrono::milliseconds(o.afterMs));
        const xwatch::Drawn d = s.drawn();
        rects.push_back(d.rects);
        std::printf("press %d (%s): %d rectangles, %lld pixels", i + 1, key, d.rects, d.pixels);
        // Drawing comes in bursts (a flush of the window's changes): when each began, and its size.
        const char* sep = "; in bursts:";
        for (std::size_t r = 0; r < d.times.size();) {
            std::size_t end = r + 1;
            while (end < d.times.size() && d.times[end] - d.times[end - 1] < 20ms)
                ++end;
            std::printf("%s %zu at %.1f ms", sep, end - r, xwatch::msBetween(*pressed, d.times[r]));
            sep = ",";
            r = end;
        }
        std::printf("\n");
        s.waitIdle(500, Clock::now() + 5s);
    }
    if (std::all_of(rects.begin(), rects.end(), [](int r) { return r == 0; })) {
        std::fprintf(stderr, "running_probe: no press drew anything: the keys did not reach the program\n");
        return 1;
    }
    std::vector<int> sorted = rects;
    std::sort(sorted.begin(), sorted.end());
    const int median = sorted[sorted.size() / 2], most = sorted.back();
    std::printf("key press: %d rectangles drawn (median of %d presses, most %d), until %d ms after the "
                "release; goal <= 4: %s\n",
                median, o.presses, most, o.afterMs, verdict(most <= 4));
    return 0;
}

int rest(xwatch::Session& s, const Options& o) {
    for (const std::string& step : o.steps) {
        s.focus(newestShown(s));
        if (!s.tap(step, 30)) return 2;
        s.waitIdle(1000, Clock::now() + 10s);
    }
    // The window a step opened has its focus too, as a user's click would give it.
    s.focus(newestShown(s));
    s.waitIdle(1000, Clock::now() + 10s);
    std::printf("shown:");
    for (const xwatch::TopLevel& t : s.topLevels())
        if (t.viewable) std::printf(" %dx%d", t.rect.width, t.rect.height);
    std::printf("\n");

    // Each thread's count at the start (0 for one started meanwhile) and the last one seen,
    // read every quarter second: a thread that ends was woken to end, which it never sleeps
    // after, so it counts one more.
    struct Seen {
        std::string name;
        long long first = 0, last = 0;
        bool ended = false;
    };
    std::map<pid_t, Seen> seen;
    for (const auto& t : xwatch::threadSwitches(s.pid()))
        seen[t.tid] = {t.name, t.voluntary, t.voluntary};
    const std::size_t threadsAtStart = seen.size();
    s.resetDrawn();
    const auto from = Clock::now(), until = from + std::chrono::seconds(o.seconds);
    std::size_t threadsAtEnd = 0;
    while (true) {
        s.handleUntil(std::min(until, Clock::now() + 250ms));
        const auto now = xwatch::threadSwitches(s.pid());
        for (auto& [tid, t] : seen)
            t.ended = true;
        for (const auto& t : now) {
            auto [it, added] = seen.try_emplace(t.tid, Seen{t.name, 0, 0});
            it->second.last = t.voluntary;
            it->second.ended = false;
        }
        threadsAtEnd = now.size();
        if (Clock::now() >= until) break;
    }
    const double seconds = xwatch::msBetween(from, Clock::now()) / 1000;
    if (!s.running()) {
        std::fprintf(stderr, "running_probe: the program ended while at rest\n");
        return 1;
    }
    long long total = 0;
    std::map<std::string, long long> byName;
    for (const auto& [tid, t] : seen) {
        const long long n = t.last - t.first + (t.ended ? 1 : 0);
        total += n;
        byName[t.name] += n;
    }
    std::printf("at rest for %.0f s: %lld wake-ups (%.2f a second), %d rectangles drawn; by thread:", seconds,
                total, double(total) / seconds, s.drawn().rects);
    for (const auto& [name, n] : byName)
        std::printf(" %s %lld", name.c_str(), n);
    if (threadsAtStart != threadsAtEnd || seen.size() != threadsAtStart)
        std::printf(" (threads: %zu at the start, %zu at the end, %zu in all)", threadsAtStart, threadsAtEnd,
                    seen.size());
    if (o.goal)
        std::printf("\nwake-ups at rest: %lld in %.0f s; goal 0: %s\n", total, seconds, verdict(total == 0));
    else
        std::printf("\nwake-ups at rest: %lld in %.0f s (what a setting asks for: no goal)\n", total,
                    seconds);
    return 0;
}

void typeNumber(xwatch::Session& s, int number) {
    for (const char digit : std::to_string(number))
        s.tap(std::string(1, digit));
    s.tap("KP_Add");
}

int tape(xwatch::Session& s, const Options& o) {
    int number = 0;
    while (number < 50)
        typeNumber(s, ++number);
    s.waitIdle(1000, Clock::now() + 60s);
    const long before = xwatch::statusKiB(s.pid(), "RssAnon:");
    const long residentBefore = xwatch::statusKiB(s.pid(), "VmRSS:");
    const auto from = Clock::now();
    for (int i = 0; i < o.numbers; ++i) {
        typeNumber(s, ++number);
        // A batch at a time, so that the keys do not pile up far ahead of the program.
        if (i % 25 == 24) s.waitIdle(50, Clock::now() + 60s);
    }
    if (!s.waitIdle(1000, Clock::now() + 120s)) {
        std::fprintf(stderr, "running_probe: the program was still busy two minutes after the typing\n");
        return 1;
    }
    const long after = xwatch::statusKiB(s.pid(), "RssAnon:");
    const long residentAfter = xwatch::statusKiB(s.pid(), "VmRSS:");
    const double lines = 4.0 * o.numbers;
    const double perLine = double(after - before) * 1024 / lines;
    std::printf(
        "tape in the running program: %d numbers typed in %.0f s, %.0f lines; anonymous resident memory "
        "%ld -> %ld KiB\n",
        o.numbers, xwatch::msBetween(from, Clock::now()) / 1000, lines, before, after);
    std::printf(
        "tape memory a line (running program): %.0f B; goal <= 200 B: %s (all resident memory, VmRSS, "
        "with the pages of files and shared memory: %.0f B a line)\n",
        perLine, verdict(perLine <= 200), double(residentAfter - residentBefore) * 1024 / lines);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: running_probe press|rest|tape [OPTIONS] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    xwatch::Session s;
    if (!start(s, o)) return 1;
    const int rc = o.mode == "press" ? press(s, o) : o.mode == "rest" ? rest(s, o) : tape(s, o);
    s.stop();
    return rc;
}
