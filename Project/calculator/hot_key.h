#pragma once
// The lock-key hot key: which key is polled, when a poll means "released", and which
// light the lock-key rule gives a calculator that is shown or hidden.
#include <cstdint>

namespace hotkey {

// Windows virtual-key codes of the two lock keys.
constexpr int VK_NUMLOCK = 144;
constexpr int VK_SCROLL = 145;

// The key tmrHotKey polls: none for 0, Num Lock for 1, Scroll Lock for any other value.
int polledKey(int hotKeyLock);
// The key whose light the rule sets: Num Lock for 1, Scroll Lock for 2, else none (0).
int lightKey(int hotKeyLock);
// HotKeyLamp 0: on while shown, off while hidden; 1 always on; 2 always off.
bool lightOn(int hotKeyLamp, bool calcShown);

} // namespace hotkey

// The current and the previous reading of the hot key's asynchronous state.
struct HotKeyReadings {
    std::int32_t current = 0;
    std::int32_t previous = 0;

    void reset() { current = previous = 0; }
    // Takes one reading (negative while the key is down, bit 0 when pressed since the last
    // reading); true when it says the key has just been released.
    bool released(std::int16_t reading);
};
