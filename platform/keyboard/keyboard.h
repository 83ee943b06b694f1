#pragma once
// The keyboard services the calculator polls: the asynchronous state of a key and the
// toggle state (the light) of the lock keys, in the Windows shape the callers expect.
// Only Num Lock (144) and Scroll Lock (145) are served; other keys read as up.
#include <array>
#include <cstdint>
#include <memory>

namespace platform {

using KeyboardStateBuffer = std::array<std::uint8_t, 256>;

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Negative while the key is down; bit 0 set when it was pressed since the last reading.
    virtual std::int16_t asyncKeyState(int virtualKey) = 0;
    // Fills the lock keys' bytes: bit 0 the toggle (the light), bit 7 the key is down.
    // The other bytes are left as they are.
    virtual void readState(KeyboardStateBuffer& state) = 0;
    // Gives each lock key the toggle of bit 0 of its byte; a key already in that state is
    // left alone. The other bytes are ignored.
    virtual void writeState(const KeyboardStateBuffer& state) = 0;
};

// The keyboard of the X server the program is shown on; nullptr where there is none
// (offscreen, Wayland without X), so that nothing at all is read or set there.
std::unique_ptr<Keyboard> systemKeyboard();

} // namespace platform
