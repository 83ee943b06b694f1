#pragma once
// The lock keys of an X server, through XKB. A private connection watches raw key
// presses (XInput 2), so that a tap between two polls is seen; the keymap tells whether
// the key is down now. The light of a lock key is set through its XKB indicator alone
// where the server lets clients set it, so the keypad of other programs keeps its state;
// otherwise (Num Lock in the usual keymaps) through the key's locked modifier, which
// moves the light and the keypad together, as a press of the key would.
#include "platform/keyboard/keyboard.h"

#include <memory>

namespace platform {

class X11Keyboard final : public Keyboard {
  public:
    // nullptr when the display cannot be opened or lacks XKB. displayName nullptr: $DISPLAY.
    static std::unique_ptr<X11Keyboard> open(const char* displayName = nullptr);
    ~X11Keyboard() override;
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    std::int16_t asyncKeyState(int virtualKey) override;
    void readState(KeyboardStateBuffer& state) override;
    void writeState(const KeyboardStateBuffer& state) override;

    // The light (toggle) of a lock key, and setting it alone.
    bool light(int virtualKey);
    void setLight(int virtualKey, bool on);
    // Whether presses between readings are seen (the server has XInput 2).
    bool watchesPresses() const;

    struct State;

  private:
    explicit X11Keyboard(std::unique_ptr<State> state);
    std::unique_ptr<State> d_;
};

} // namespace platform
