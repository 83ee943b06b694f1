// The X11 keyboard layer against a real X server (run under xvfb-run): lock-key lights
// read, set and read again, and key presses made through XTest seen by the poll.
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/x11_keyboard.h"

#include <QGuiApplication>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

class FakeKeys {
  public:
    FakeKeys() : display_(XOpenDisplay(nullptr)) {}
    ~FakeKeys() {
        if (display_) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    void key(KeySym sym, bool down) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, sym), down ? True : False, CurrentTime);
        XSync(display_, False);
    }
    void tap(KeySym sym) {
        key(sym, true);
        key(sym, false);
    }

  private:
    Display* display_;
};

} // namespace

class KeyboardX11Test : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run)");
    }

    void systemKeyboardIsTheX11One() { QVERIFY(platform::systemKeyboard() != nullptr); }

    void lightsReadSetReadAgain_data() {
        QTest::addColumn<int>("vk");
        QTest::newRow("Num Lock") << 144;
        QTest::newRow("Scroll Lock") << 145;
    }
    void lightsReadSetReadAgain() {
        QFETCH(int, vk);
        auto kb = platform::X11Keyboard::open();
        QVERIFY(kb);
        const bool before = kb->light(vk);
        kb->setLight(vk, !before);
        QCOMPARE(kb->light(vk), !before);
        // through the Windows-shaped buffer: bit 0 is the light
        platform::KeyboardStateBuffer state{};
        kb->readState(state);
        QCOMPARE(state[vk] & 1, before ? 0 : 1);
        state[vk] = before ? 129 : 128; // bit 7 (down) is not written
        kb->writeState(state);
        QCOMPARE(kb->light(vk), before);
        kb->readState(state);
        QCOMPARE(state[vk] & 0x80, 0);
    }

    void scrollLockLightLeavesNumLockAlone() {
        auto kb = platform::X11Keyboard::open();
        QVERIFY(kb);
        const bool num = kb->light(144);
        kb->setLight(145, true);
        kb->setLight(145, false);
        QCOMPARE(kb->light(144), num);
    }

    void tapBetweenPollsAndHeldKey() {
        auto kb = platform::X11Keyboard::open();
        QVERIFY(kb);
        if (!kb->watchesPresses()) QSKIP("the server has no XInput 2");
        FakeKeys keys;
        QVERIFY(keys.ok());
        QCOMPARE(kb->asyncKeyState(145), std::int16_t(0));
        keys.tap(XK_Scroll_Lock);
        QCOMPARE(kb->asyncKeyState(145), std::int16_t(1)); // pressed since, up now
        QCOMPARE(kb->asyncKeyState(145), std::int16_t(0));

        // presses read off the connection by the event loop still count at the next poll
        keys.tap(XK_Scroll_Lock);
        QTest::qWait(20);
        QCOMPARE(kb->asyncKeyState(145), std::int16_t(1));

        keys.key(XK_Num_Lock, true);
        const std::int16_t held = kb->asyncKeyState(144);
        QVERIFY(held < 0);
        QCOMPARE(kb->asyncKeyState(144), std::int16_t(-32768)); // still down, no new press
        keys.key(XK_Num_Lock, false);
        QCOMPARE(kb->asyncKeyState(144), std::int16_t(0));
        // other keys are not served
        QCOMPARE(kb->asyncKeyState(65), std::int16_t(0));
    }
};

QTEST_MAIN(KeyboardX11Test)
#include "test_keyboard_x11.moc"
