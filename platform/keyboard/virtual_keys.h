#pragma once
// The key codes of the keyboard map and the engine: Windows virtual-key codes, so that the
// mouse and the keyboard hand the engine the same numbers. Letters and main-row digits are
// their upper-case ASCII codes ('A', '0').
namespace vk {

enum Code : int {
    Back = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Menu = 18, // Alt
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Key0 = 48,
    Numpad0 = 96,
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112,
    F4 = 115,
    NumLock = 144,
    Scroll = 145,
    OemPlus = 187,
    OemComma = 188,
    OemMinus = 189,
    OemPeriod = 190,
    Oem2 = 191, // "/" of the main block
    Oem5 = 220, // "\"
};

} // namespace vk
