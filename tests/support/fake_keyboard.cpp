/*
 * Simulates keys in a map where an untouched key reads as up and unlit. The test's calls change
 * the entries, and the overrides report them, or set lights from a buffer.
 */
#include "support/fake_keyboard.h"

namespace testing_support {

namespace {
constexpr int kLockKeys[] = {144, 145};
}

void FakeKeyboard::press(int vk) {
    Key& k = keys_[vk];
    // Only the change from up to down flips the light, so a repeated press without a release
    // leaves it alone.
    if (!k.down) k.toggle = !k.toggle;
    k.down = true;
    k.pressedSinceRead = true;
}

void FakeKeyboard::release(int vk) {
    keys_[vk].down = false;
}

void FakeKeyboard::tap(int vk) {
    press(vk);
    release(vk);
}

bool FakeKeyboard::light(int vk) const {
    const auto it = keys_.find(vk);
    return it != keys_.end() && it->second.toggle;
}

void FakeKeyboard::setLight(int vk, bool on) {
    keys_[vk].toggle = on;
}

std::int16_t FakeKeyboard::asyncKeyState(int vk) {
    Key& k = keys_[vk];
    std::uint16_t reading = k.down ? 0x8000u : 0u;
    if (k.pressedSinceRead) reading |= 1u;
    // Each reading consumes the press: after a tap the first gives 1, the next 0.
    k.pressedSinceRead = false;
    return static_cast<std::int16_t>(reading);
}

void FakeKeyboard::readState(platform::KeyboardStateBuffer& state) {
    for (int vk : kLockKeys) {
        const Key& k = keys_[vk];
        // A lit key held down gives 0x81.
        state[vk] = static_cast<std::uint8_t>((k.toggle ? 1 : 0) | (k.down ? 0x80 : 0));
    }
}

void FakeKeyboard::writeState(const platform::KeyboardStateBuffer& state) {
    ++writes;
    for (int vk : kLockKeys)
        keys_[vk].toggle = (state[vk] & 1) != 0;
}

} // namespace testing_support
