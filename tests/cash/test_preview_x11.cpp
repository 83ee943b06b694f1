// The print preview on a real X server (run under xvfb-run): after a failed print, the window
// taken back from another program (an X client of its own) runs no printer check, so Print
// stays off; another window of this program in between runs it again.
#include "app/app_context.h"
#include "app/app_forms.h"
#include "cash/preview.h"
#include "cash/preview_sink.h"
#include "support/fake_printer.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <X11/Xlib.h>

namespace {

// The preview's controls, by their ids.
QPushButton* printButton(const Preview& p) {
    return p.control<QPushButton>(cash::PreviewId::cmdPrint);
}

// A window of another program, which takes the input focus from this one.
struct OtherProgram {
    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
    OtherProgram() {
        if (!display) return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 100, 0, 0, 0);
        XSelectInput(display, window, StructureNotifyMask);
        XMapWindow(display, window);
        for (XEvent e; XNextEvent(display, &e), e.type != MapNotify;) {
        }
    }
    ~OtherProgram() {
        if (display) XCloseDisplay(display);
    }
    // The focus to `to` (its own window by default), as a click there gives it.
    void focus(Window to = 0) {
        XSetInputFocus(display, to ? to : window, RevertToParent, CurrentTime);
        XSync(display, False);
    }
};

} // namespace

class PreviewX11Test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Run by the x11 label under xvfb-run: a missing server is a failure, not a skip.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void backFromAnotherProgramAfterAFailedPrint() {
        testing_support::TestEnv env;
        AppContext ctx;
        testing_support::ScriptedDialogs dialogs;
        testing_support::FakePrinter printer;
        ctx.dialogs = &dialogs;
        ctx.printer = &printer;
        cash::PreviewSink& sink = ctx.forms.cashLinks;
        sink.addPreviewLines({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        sink.showPreview();
        Preview& p = previewForm(ctx);
        p.activateWindow();
        QTRY_VERIFY(p.isActiveWindow());
        QVERIFY(printButton(p)->isEnabled());
        printer.failAtLine = 1;
        printButton(p)->click();
        QCOMPARE(dialogs.messages.size(), size_t(1));
        QVERIFY(!printButton(p)->isEnabled());

        OtherProgram other;
        QVERIFY(other.display);
        other.focus();
        QTRY_VERIFY(!p.isActiveWindow());
        other.focus(static_cast<Window>(p.winId()));
        QTRY_VERIFY(p.isActiveWindow());
        QVERIFY(!printButton(p)->isEnabled());

        // A window of this program in between: the check runs when the preview comes back.
        QWidget mine;
        mine.show();
        other.focus(static_cast<Window>(mine.winId()));
        QTRY_VERIFY(mine.isActiveWindow());
        other.focus(static_cast<Window>(p.winId()));
        QTRY_VERIFY(p.isActiveWindow());
        QVERIFY(printButton(p)->isEnabled());
        ctx.forms.destroyWindows();
    }
};

QTEST_MAIN(PreviewX11Test)
#include "test_preview_x11.moc"
