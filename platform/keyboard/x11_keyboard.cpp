/*
 * Answers for Num Lock and Scroll Lock from a State that open() fills once with the connection and
 * each key's keycode, indicator and modifier. Raw presses enter through drain(), called by a
 * socket notifier as they arrive and by asyncKeyState before it answers. They set a flag that the
 * next asyncKeyState reports and clears. Lights are not cached: each reading asks the server.
 * State has no lock and the notifier changes it too, so calls belong on the thread that opened the
 * keyboard.
 */
#include "platform/keyboard/x11_keyboard.h"

// Qt before the X11 headers, whose macros (None, Bool, ...) Qt's headers do not survive.
#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <initializer_list>

namespace platform {

namespace {

constexpr int kNumLock = 144;
constexpr int kScrollLock = 145;

// A zero keycode, atom or mask means that the server or its keymap has none for this key; each use
// tests for it and takes another way or does nothing.
struct LockKey {
    KeySym keysym = NoSymbol;
    const char* indicator = nullptr;
    KeyCode keycode = 0;
    Atom indicatorAtom = 0;
    unsigned modifierMask = 0;
    bool pressedSinceRead = false;
};

} // namespace

struct X11Keyboard::State {
    Display* display = nullptr;
    int xiOpcode = -1;
    // Reads the raw presses as they come, so that the server never queues them for us.
    std::unique_ptr<QSocketNotifier> reader;
    LockKey keys[2];

    // The order of the two entries must match the one open() fills in; any other key gives
    // nullptr.
    LockKey* key(int vk) {
        if (vk == kNumLock) return &keys[0];
        if (vk == kScrollLock) return &keys[1];
        return nullptr;
    }

    // Takes the raw key presses that arrived since the last call.
    // sync: a round trip first, so that every press the server has seen is in the queue.
    void drain(bool sync) {
        if (xiOpcode < 0) return;
        if (sync) XSync(display, False);
        // XNextEvent would block on an empty queue, so it is called only when an event is waiting.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            XGenericEventCookie* cookie = &event.xcookie;
            // The event data is fetched last, so `continue` skips only events that hold no data to
            // free.
            if (cookie->type != GenericEvent || cookie->extension != xiOpcode ||
                !XGetEventData(display, cookie))
                continue;
            if (cookie->evtype == XI_RawKeyPress) {
                const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
                // A flag, not a count: three taps between two readings are reported as one.
                for (LockKey& k : keys)
                    if (k.keycode != 0 && raw->detail == k.keycode) k.pressedSinceRead = true;
            }
            XFreeEventData(display, cookie);
        }
    }

    bool isDown(const LockKey& k) {
        if (k.keycode == 0) return false;
        char map[32];
        // One bit for each keycode: keycode 77 is bit 5 of byte 9.
        XQueryKeymap(display, map);
        return (map[k.keycode / 8] & (1 << (k.keycode % 8))) != 0;
    }

    bool light(const LockKey& k) {
        Bool on = False;
        if (k.indicatorAtom && XkbGetNamedIndicator(display, k.indicatorAtom, nullptr, &on, nullptr, nullptr))
            return on;
        // When the indicator cannot be read, the locked modifier tells the state instead.
        XkbStateRec state;
        if (k.modifierMask && XkbGetState(display, XkbUseCoreKbd, &state) == Success)
            return (state.locked_mods & k.modifierMask) != 0;
        return false;
    }

    // The indicator can be set by a client without moving the keyboard's state.
    bool indicatorAlone(const LockKey& k) {
        XkbIndicatorMapRec map;
        Bool realized = False;
        if (!k.indicatorAtom ||
            !XkbGetNamedIndicator(display, k.indicatorAtom, nullptr, nullptr, &map, &realized))
            return false;
        // NoExplicit forbids clients to set the light; LEDDrivesKB would make the light change the
        // keyboard's state with it.
        return (map.flags & XkbIM_NoExplicit) == 0 && (map.flags & XkbIM_LEDDrivesKB) == 0;
    }

    void setLight(LockKey& k, bool on) {
        if (indicatorAlone(k)) {
            XkbSetNamedIndicator(display, k.indicatorAtom, True, on ? True : False, False, nullptr);
        } else if (k.modifierMask) {
            // The mask confines the change to this key's modifier, so other locks such as Caps
            // Lock stay as they are.
            XkbLockModifiers(display, XkbUseCoreKbd, k.modifierMask, on ? k.modifierMask : 0);
        }
        // Xlib buffers requests; without this the light might not change until some later call.
        XSync(display, False);
    }
};

std::unique_ptr<X11Keyboard> X11Keyboard::open(const char* displayName) {
    int major = XkbMajorVersion, minor = XkbMinorVersion, error = 0, event = 0, opcode = 0;
    Display* display = XkbOpenDisplay(displayName, &event, &error, &major, &minor, &error);
    if (!display) return nullptr;
    auto state = std::make_unique<State>();
    state->display = display;
    state->keys[0].keysym = XK_Num_Lock;
    state->keys[0].indicator = "Num Lock";
    state->keys[1].keysym = XK_Scroll_Lock;
    state->keys[1].indicator = "Scroll Lock";
    for (LockKey& k : state->keys) {
        k.keycode = XKeysymToKeycode(display, k.keysym);
        // True asks only for an existing atom: a name the server does not know gives 0 rather than
        // a new atom.
        k.indicatorAtom = XInternAtom(display, k.indicator, True);
        k.modifierMask = XkbKeysymToModifiers(display, k.keysym);
    }

    int xiEvent = 0, xiError = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &xiEvent, &xiError)) {
        int xiMajor = 2, xiMinor = 2; // 2.1 and later deliver raw events whatever grabs are active
        if (XIQueryVersion(display, &xiMajor, &xiMinor) == Success && xiMajor >= 2) {
            unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
            XISetMask(bits, XI_RawKeyPress);
            XIEventMask mask;
            mask.deviceid = XIAllMasterDevices;
            mask.mask_len = sizeof(bits);
            mask.mask = bits;
            // Raw events are delivered only to root windows, so the selection is made there.
            XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
            XSync(display, False);
            // Set only once the selection is made; drain() and watchesPresses() take a
            // non-negative opcode to mean that presses are watched.
            state->xiOpcode = opcode;
        }
    }
    // A notifier needs Qt's event loop; without an application, presses wait in the queue until
    // asyncKeyState drains them.
    if (state->xiOpcode >= 0 && QCoreApplication::instance()) {
        state->reader = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
        // The pointer stays valid when the unique_ptr moves into the keyboard, and the notifier is
        // destroyed before the State it points to.
        State* raw = state.get();
        QObject::connect(state->reader.get(), &QSocketNotifier::activated, state->reader.get(),
                         [raw] { raw->drain(false); });
    }
    return std::unique_ptr<X11Keyboard>(new X11Keyboard(std::move(state)));
}

X11Keyboard::X11Keyboard(std::unique_ptr<State> state) : d_(std::move(state)) {}

X11Keyboard::~X11Keyboard() {
    if (!d_) return;
    d_->reader.reset(); // before its socket closes
    if (d_->display) XCloseDisplay(d_->display);
}

bool X11Keyboard::watchesPresses() const {
    return d_->xiOpcode >= 0;
}

std::int16_t X11Keyboard::asyncKeyState(int vk) {
    LockKey* k = d_->key(vk);
    if (!k) return 0;
    d_->drain(true);
    // 0x8000 is the sign bit of the result: a key held since a new press reads 0x8001, or -32767,
    // and one tapped and released reads 1.
    std::uint16_t reading = d_->isDown(*k) ? 0x8000u : 0u;
    if (k->pressedSinceRead) reading |= 1u;
    k->pressedSinceRead = false;
    return static_cast<std::int16_t>(reading);
}

void X11Keyboard::readState(KeyboardStateBuffer& state) {
    for (int vk : {kNumLock, kScrollLock}) {
        LockKey* k = d_->key(vk);
        // The whole byte is replaced: a lit key that is held gives 0x81.
        state[vk] = static_cast<std::uint8_t>((d_->light(*k) ? 1 : 0) | (d_->isDown(*k) ? 0x80 : 0));
    }
}

void X11Keyboard::writeState(const KeyboardStateBuffer& state) {
    for (int vk : {kNumLock, kScrollLock}) {
        LockKey* k = d_->key(vk);
        const bool want = (state[vk] & 1) != 0;
        if (d_->light(*k) != want) d_->setLight(*k, want);
    }
}

bool X11Keyboard::light(int vk) {
    LockKey* k = d_->key(vk);
    return k && d_->light(*k);
}

void X11Keyboard::setLight(int vk, bool on) {
    if (LockKey* k = d_->key(vk)) d_->setLight(*k, on);
}

} // namespace platform
