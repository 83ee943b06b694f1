// The calculator window on a real X server (run under xvfb-run): the rounded region as the
// server holds it, always on top as the window manager's state, and the lock-key hot key
// hiding and showing the window with the light.
#include "window_fixture.h"

#include "platform/keyboard/x11_keyboard.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

namespace {

struct X {
    Display* display = XOpenDisplay(nullptr);
    ~X() {
        if (display) XCloseDisplay(display);
    }
    // The bounding shape the server holds for a window, as one region.
    QRegion shape(Window w) {
        XSync(display, False);
        int count = 0, ordering = 0;
        XRectangle* rects = XShapeGetRectangles(display, w, ShapeBounding, &count, &ordering);
        QRegion r;
        for (int i = 0; i < count; ++i)
            r += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
        if (rects) XFree(rects);
        return r;
    }
    bool hasState(Window w, const char* state) {
        XSync(display, False);
        const Atom prop = XInternAtom(display, "_NET_WM_STATE", False);
        const Atom wanted = XInternAtom(display, state, False);
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(display, w, prop, 0, 64, False, XA_ATOM, &type, &format, &n, &after, &data) ==
                Success &&
            data) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < n; ++i)
                found = found || atoms[i] == wanted;
            XFree(data);
        }
        return found;
    }
    void tap(KeySym sym) {
        const KeyCode code = XKeysymToKeycode(display, sym);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XSync(display, False);
    }
};

} // namespace

class WindowX11Test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run)");
    }

    void roundedRegionOnTheServer() {
        WindowFixture f;
        QVERIFY(f.exposed);
        X x;
        const Window w = static_cast<Window>(f.calc->winId());
        const int width = f.calc->width(), height = f.calc->height();
        QRegion s = x.shape(w);
        QCOMPARE(s.boundingRect(), QRect(0, 0, width + 1, height + 1));
        QVERIFY(!s.contains(QPoint(0, 0)));
        QVERIFY(!s.contains(QPoint(width, height)));
        QVERIFY(s.contains(QPoint(width / 2, 0)));
        QVERIFY(s.contains(QPoint(width, height / 2)));
        // the view switch rebuilds it for the new size; square corners give the plain window
        f.ctx.skin.CornerRoundX = 0;
        f.calc->PicCl_Clicked();
        QTRY_COMPARE(f.calc->height(), f.ctx.skin.BigViewHeight / 15);
        QTRY_COMPARE(x.shape(w), QRegion(0, 0, f.calc->width(), f.calc->height()));
    }

    void alwaysOnTopIsTheWindowManagersState() {
        X x;
        // Switched on before the window is first shown, as the start-up places it.
        WindowFixture f(false);
        f.calc->PicTop_Clicked();
        f.calc->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.calc.get()));
        QVERIFY(x.hasState(static_cast<Window>(f.calc->winId()), "_NET_WM_STATE_ABOVE"));
        // Switching on the shown window asks the window manager; the window stays mapped.
        f.calc->PicTop_Clicked();
        QVERIFY(f.calc->isVisible());
        QVERIFY(!(f.calc->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    }

    void numLockHidesAndShows() {
        WindowFixture f;
        auto kb = platform::X11Keyboard::open();
        QVERIFY(kb);
        if (!kb->watchesPresses()) QSKIP("the server has no XInput 2");
        f.ctx.keyboard = kb.get();
        f.ctx.settings.HotKeyLock = 1;
        f.ctx.settings.HotKeyLamp = 0;
        X x;
        x.tap(XK_Num_Lock);
        f.calc->tmrHotKey_Timer(); // pressed since the last poll
        f.calc->tmrHotKey_Timer(); // released
        QVERIFY(!f.calc->isVisible());
        QVERIFY(!kb->light(144));
        x.tap(XK_Num_Lock);
        f.calc->tmrHotKey_Timer();
        f.calc->tmrHotKey_Timer();
        QVERIFY(f.calc->isVisible());
        QVERIFY(kb->light(144));
    }
};

QTEST_MAIN(WindowX11Test)
#include "test_window_x11.moc"
