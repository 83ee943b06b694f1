#pragma once
// WindowFlags: which windows to restore after Options or the skin chooser,
// and the keyboard-state buffer of the lock-key light.
#include <array>
#include <cstdint>

struct WindowFlags {
    bool CashShown = false;
    bool CalcWasShown = false;
    std::array<std::uint8_t, 256> KeyboardState{};
};
