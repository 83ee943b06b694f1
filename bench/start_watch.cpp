// start_watch: starts a program (argument list, no shell) on an X server and prints, in one
// line of key=value fields:
//   mapped    milliseconds from the start to the MapNotify of its first top-level window
//   painted   milliseconds from the start to the first rectangle the server draws into it
//   hwm_kib   the process's peak resident memory (VmHWM) once the window has been painted and
//             the program is idle (nothing drawn and no processor time for --idle ms)
//   rss_kib   its resident memory then; size the window's size
// Then it ends the program with SIGTERM. Usage: start_watch [--idle MS] PROGRAM [ARGS...]
#include "x_watch.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    int idleMs = 500;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        idleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: start_watch [--idle MS] PROGRAM [ARGS...]\n");
        return 2;
    }
    xwatch::Session s;
    if (!s.open()) return 2;
    if (!s.spawn(std::vector<std::string>(argv + first, argv + argc))) return 2;

    using namespace std::chrono_literals;
    const auto deadline = s.started() + 30s;
    if (!s.waitMapped(1, deadline)) {
        std::fprintf(stderr, "start_watch: %s mapped no window within 30 s\n", argv[first]);
        return 1;
    }
    const auto painted = s.waitDrawn(deadline);
    if (!painted) {
        std::fprintf(stderr, "start_watch: %s drew nothing into its window within 30 s\n", argv[first]);
        return 1;
    }
    const xwatch::TopLevel window = s.topLevels().front();
    if (!s.waitIdle(idleMs, xwatch::Clock::now() + 10s))
        std::fprintf(stderr, "start_watch: %s was not idle within 10 s of its first paint\n", argv[first]);
    const long hwm = xwatch::statusKiB(s.pid(), "VmHWM:");
    const long rss = xwatch::statusKiB(s.pid(), "VmRSS:");
    s.stop();
    std::printf("mapped=%.1f painted=%.1f hwm_kib=%ld rss_kib=%ld size=%dx%d\n",
                xwatch::msBetween(s.started(), window.mapped), xwatch::msBetween(s.started(), *painted), hwm,
                rss, window.rect.width, window.rect.height);
    return 0;
}
