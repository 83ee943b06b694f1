// Dragging the window through a real X server (run under xvfb-run), with pointer events
// made by the server itself (XTest): a click or double click on a surface that moves the
// window stays a click, and the window move starts only past the drag distance.
//
// No window manager runs here, so this program stands in for the part of one that the
// move needs: the root window announces _NET_WM_MOVERESIZE, and every move request the
// calculator sends to the root is counted. A move request on the first press is what
// makes a real window manager take the pointer and swallow the second click.
#include "test_clipboard_fixture.h"

#include <QApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

Display* announceDisplay = nullptr;
bool announced = false;

// Before the application connects, so that it reads the announcement at start.
void announceWindowMove() {
    announceDisplay = XOpenDisplay(nullptr);
    if (!announceDisplay) return;
    const Window root = DefaultRootWindow(announceDisplay);
    const Atom supported = XInternAtom(announceDisplay, "_NET_SUPPORTED", False);
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(announceDisplay, root, supported, 0, 1, False, XA_ATOM, &type, &format, &n, &after,
                       &data);
    if (data) XFree(data);
    if (type != None) return; // a real window manager runs: leave it alone
    Atom moveResize = XInternAtom(announceDisplay, "_NET_WM_MOVERESIZE", False);
    XChangeProperty(announceDisplay, root, supported, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&moveResize), 1);
    XSync(announceDisplay, False);
    announced = true;
}

void withdrawAnnouncement() {
    if (!announceDisplay) return;
    if (announced)
        XDeleteProperty(announceDisplay, DefaultRootWindow(announceDisplay),
                        XInternAtom(announceDisplay, "_NET_SUPPORTED", False));
    XCloseDisplay(announceDisplay);
}

// The pointer as the server moves it, and the move requests that reach the root window.
struct Pointer {
    Display* display = XOpenDisplay(nullptr);
    Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    int requests = 0;

    Pointer() { XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask); }
    ~Pointer() { XCloseDisplay(display); }

    void moveTo(QPoint p) {
        XTestFakeMotionEvent(display, -1, p.x(), p.y(), CurrentTime);
        XSync(display, False);
    }
    void button(bool down) {
        XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
        XSync(display, False);
    }
    int moveRequests() {
        XSync(display, False);
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == ClientMessage && e.xclient.message_type == moveResize) ++requests;
        }
        return requests;
    }
};

} // namespace

class WindowDragX11Test : public QObject {
    Q_OBJECT
    CalcWindowFixture f;

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run)");
        QVERIFY(f.setUp());
        f.open();
        f.calc->defaultLoadSkin();
        if (f.ctx->settings.BigView == 0) f.calc->PicCl_Clicked(); // the words line shows in the big view
        f.calc->move(100, 100);
        f.calc->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.calc.get()));
        QVERIFY(f.calc->text_vemt()->isVisible());
    }

    void doubleClickOnTheWordsLineCopiesAndStartsNoMove() {
        f.calc->takeNumber(21);
        CalcWindowFixture::setClip(QStringLiteral("x"));
        Pointer pointer;
        const QPoint at = f.calc->text_vemt()->mapToGlobal(f.calc->text_vemt()->rect().center());
        pointer.moveTo(at);
        QTest::qWait(50);
        for (int click = 0; click < 2; ++click) {
            pointer.button(true);
            pointer.button(false);
        }
        const QString words = f.ctx->vemt.Vemt(21.0, f.ctx->settings);
        QVERIFY(!words.isEmpty());
        QTRY_COMPARE(CalcWindowFixture::clip(), words);
        QCOMPARE(pointer.moveRequests(), 0);
    }

    void pressAndMovePastTheDragDistanceMoves_data() {
        QTest::addColumn<QString>("surface");
        QTest::newRow("words line") << "text_vemt";
        QTest::newRow("display") << "panel";
        QTest::newRow("background picture") << "picMain";
    }
    void pressAndMovePastTheDragDistanceMoves() {
        QFETCH(QString, surface);
        QWidget* w = surface == "text_vemt" ? static_cast<QWidget*>(f.calc->text_vemt())
                     : surface == "panel"   ? static_cast<QWidget*>(f.calc->panel())
                                            : static_cast<QWidget*>(f.calc->picMain());
        Pointer pointer;
        const QPoint at = w->mapToGlobal(QPoint(8, 8));
        pointer.moveTo(at);
        QTest::qWait(50);
        pointer.button(true);
        QTest::qWait(50);
        const int near = QApplication::startDragDistance() - 1;
        pointer.moveTo(at + QPoint(near, 0));
        QTest::qWait(100);
        QCOMPARE(pointer.moveRequests(), 0); // still a click
        for (int step = 1; step <= 4; ++step)
            pointer.moveTo(at + QPoint(near + 5 * step, 5 * step));
        QTRY_COMPARE(pointer.moveRequests(), 1);
        pointer.button(false);
        QTest::qWait(50);
    }
};

int main(int argc, char** argv) {
    announceWindowMove();
    int result = 0;
    {
        QApplication app(argc, argv);
        WindowDragX11Test test;
        result = QTest::qExec(&test, argc, argv);
    }
    withdrawAnnouncement();
    return result;
}

#include "test_window_drag_x11.moc"
