#pragma once
// A keyboard for tests: keys are pressed and released by the test, a press toggles the
// lock key's light as the hardware does, and every write is counted.
#include "platform/keyboard/keyboard.h"
#include "support/fake_keyboard.h"

#include <map>

namespace testing_support {

class FakeKeyboard final : public platform::Keyboard {
  public:
    void press(int virtualKey);
    void release(int virtualKey);
    // A press and a release between two readings.
    void tap(int virtualKey);
    bool light(int virtualKey) const;
    void setLight(int virtualKey, bool on);
    int writes = 0;

    std::int16_t asyncKeyState(int virtualKey) override;
    void readState(platform::KeyboardStateBuffer& state) override;
    void writeState(const platform::KeyboardStateBuffer& state) override;

  private:
    struct Key {
        bool down = false;
        bool pressedSinceRead = false;
        bool toggle = false;
    };
    std::map<int, Key> keys_;
};

} // namespace testing_support
