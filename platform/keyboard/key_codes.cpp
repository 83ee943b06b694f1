#include "platform/keyboard/key_codes.h"

#include "platform/keyboard/virtual_keys.h"

namespace platform {

namespace {

// The main block by XKB keycode (evdev code + 8), the same places as the US layout.
int virtualKeyByPlace(quint32 code) {
    static constexpr char kTopRow[] = "1234567890"; // keycodes 10 to 19
    static constexpr char kRowQ[] = "QWERTYUIOP";   // 24 to 33
    static constexpr char kRowA[] = "ASDFGHJKL";    // 38 to 46
    static constexpr char kRowZ[] = "ZXCVBNM";      // 52 to 58
    if (code >= 10 && code <= 19) return kTopRow[code - 10];
    if (code >= 24 && code <= 33) return kRowQ[code - 24];
    if (code >= 38 && code <= 46) return kRowA[code - 38];
    if (code >= 52 && code <= 58) return kRowZ[code - 52];
    switch (code) {
    case 20:
        return vk::OemMinus;
    case 21:
        return vk::OemPlus;
    case 51:
        return vk::Oem5;
    case 59:
        return vk::OemComma;
    case 60:
        return vk::OemPeriod;
    case 61:
        return vk::Oem2;
    default:
        return 0;
    }
}

bool isDigitKey(int vk) {
    return vk >= '0' && vk <= '9';
}

// The punctuation keys by the character they give, with or without Shift, so that the
// key that types "-" subtracts on any Latin layout.
int punctuationKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return vk::OemPlus;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return vk::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return vk::OemPeriod;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return vk::OemComma;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return vk::Oem2;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return vk::Oem5;
    default:
        return 0;
    }
}

int keypadKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return vk::Multiply;
    case Qt::Key_Plus:
        return vk::Add;
    case Qt::Key_Minus:
        return vk::Subtract;
    case Qt::Key_Slash:
        return vk::Divide;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vk::Decimal; // the keypad's point in any locale
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return vk::Return;
    default:
        return 0; // Num Lock off: navigation keys, mapped as such below
    }
}

// Keys whose code does not depend on the layout.
int functionKey(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
        return vk::Menu;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_PageUp:
        return vk::PageUp;
    case Qt::Key_PageDown:
        return vk::PageDown;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_NumLock:
        return vk::NumLock;
    case Qt::Key_ScrollLock:
        return vk::Scroll;
    default:
        return 0;
    }
}

// The main block by the character the key gives; shifted US symbols name their key.
int mainBlockKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    switch (qtKey) {
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    default:
        return punctuationKey(qtKey);
    }
}

} // namespace

int modifierState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= 1;
    if (modifiers & Qt::ControlModifier) state |= 2;
    if (modifiers & Qt::AltModifier) state |= 4;
    return state;
}

int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    if (modifiers & Qt::KeypadModifier)
        if (const int vk = keypadKey(qtKey)) return vk;
    if (const int vk = functionKey(qtKey)) return vk;
    const int byPlace = nativeScanCode ? virtualKeyByPlace(nativeScanCode) : 0;
    // The digits of the main row go by their place, so Shift+7 is 7 on any layout.
    if (isDigitKey(byPlace)) return byPlace;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (const int vk = punctuationKey(qtKey)) return vk;
    // A key of another script (Cyrillic, ...) is the key at its place on the Latin layout:
    // its letter, or its punctuation (the Russian "ю" is the point).
    if (byPlace && qtKey > 0xff && qtKey < Qt::Key_Escape) return byPlace;
    return mainBlockKey(qtKey);
}

} // namespace platform
