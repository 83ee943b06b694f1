// first_paint: starts a program (argument list, no shell) and prints the milliseconds from
// the start to the first time its first mapped top-level window shows painted content,
// as seen from outside the process: the window's pixels differ from what they were when
// it was mapped. Then it ends the program with SIGTERM. X11 only (run under Xvfb).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<unsigned long> grab(Display* dpy, Window w, int width, int height) {
    std::vector<unsigned long> px;
    XImage* img = XGetImage(dpy, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!img) return px;
    px.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px.push_back(XGetPixel(img, x, y));
    XDestroyImage(img);
    return px;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0) return 2;

    Window win = 0;
    int width = 0, height = 0;
    std::vector<unsigned long> baseline;
    double ms = -1;
    const auto deadline = start + std::chrono::seconds(30);
    while (Clock::now() < deadline && ms < 0) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && !win && ev.xmap.event == root) {
                XWindowAttributes a;
                if (XGetWindowAttributes(dpy, ev.xmap.window, &a) && !a.override_redirect && a.width > 1) {
                    win = ev.xmap.window;
                    width = a.width;
                    height = a.height;
                    baseline = grab(dpy, win, width, height);
                }
            }
        }
        if (win) {
            const auto now = grab(dpy, win, width, height);
            if (!now.empty() && now != baseline)
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_paint: the program ended before painting\n");
            return 1;
        }
        if (ms < 0) usleep(500);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(dpy);
    if (ms < 0) {
        std::fprintf(stderr, "first_paint: no painted window within 30 s\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
