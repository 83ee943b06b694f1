#include "calculator/hot_key.h"

namespace hotkey {

int polledKey(int hotKeyLock) {
    if (hotKeyLock == 0) return 0;
    return hotKeyLock == 1 ? VK_NUMLOCK : VK_SCROLL;
}

int lightKey(int hotKeyLock) {
    switch (hotKeyLock) {
    case 1:
        return VK_NUMLOCK;
    case 2:
        return VK_SCROLL;
    default:
        return 0;
    }
}

bool lightOn(int hotKeyLamp, bool calcShown) {
    if (calcShown) return hotKeyLamp == 0 || hotKeyLamp == 1;
    return !(hotKeyLamp == 0 || hotKeyLamp == 2);
}

} // namespace hotkey

bool HotKeyReadings::released(std::int16_t reading) {
    current = reading;
    // Unchanged, or still held down: a held key counts only when it is let go.
    if (current == previous || (current < 0 && previous < 0)) return false;
    previous = current;
    // A tap between two polls reads 1 first, then 0.
    return current == 0;
}
