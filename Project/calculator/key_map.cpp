#include "calculator/key_map.h"

#include "calculator/key_ids.h"

#include <Qt>

namespace keymap {

namespace {

// Virtual-key codes used below.
enum Vk : int {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_NUMPAD0 = 96,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_F4 = 115,
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
    VK_OEM_PLUS = 187,
    VK_OEM_COMMA = 188,
    VK_OEM_MINUS = 189,
    VK_OEM_PERIOD = 190,
    VK_OEM_2 = 191,
    VK_OEM_5 = 220,
};

bool only(int shift, int mask) {
    return shift == mask;
}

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
        return VK_OEM_MINUS;
    case 21:
        return VK_OEM_PLUS;
    case 51:
        return VK_OEM_5;
    case 59:
        return VK_OEM_COMMA;
    case 60:
        return VK_OEM_PERIOD;
    case 61:
        return VK_OEM_2;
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
        return VK_OEM_PLUS;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return VK_OEM_PERIOD;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return VK_OEM_COMMA;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return VK_OEM_2;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return VK_OEM_5;
    default:
        return 0;
    }
}

int keypadKey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return VK_NUMPAD0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Slash:
        return VK_DIVIDE;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return VK_DECIMAL; // the keypad's point in any locale
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return VK_RETURN;
    default:
        return 0; // Num Lock off: navigation keys, mapped as such below
    }
}

// Keys whose code does not depend on the layout.
int functionKey(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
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
    if (modifiers & Qt::ShiftModifier) state |= ShiftMask;
    if (modifiers & Qt::ControlModifier) state |= CtrlMask;
    if (modifiers & Qt::AltModifier) state |= AltMask;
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

int engineKeyId(int keyCode) {
    if (keyCode >= 48 && keyCode <= 57) return key_ids::k0 + (keyCode - 48);
    if (keyCode >= VK_NUMPAD0 && keyCode <= VK_NUMPAD0 + 9) return key_ids::k0 + (keyCode - VK_NUMPAD0);
    switch (keyCode) {
    case VK_BACK:
    case VK_DELETE:
        return key_ids::Kud;
    case VK_RETURN:
    case VK_OEM_PLUS:
        return key_ids::krav;
    case VK_ESCAPE:
        return key_ids::kce;
    case VK_SPACE:
        return key_ids::kc;
    case VK_MULTIPLY:
        return key_ids::kum;
    case VK_ADD:
        return key_ids::kplus;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
        return key_ids::kmin;
    case VK_DECIMAL:
    case VK_OEM_PERIOD:
        return key_ids::Kzap;
    case VK_DIVIDE:
    case VK_OEM_2:
    case VK_OEM_5:
        return key_ids::kdel;
    default:
        return 0;
    }
}

Row keyDownRow(int k, int shift) {
    const bool ctrl = only(shift, CtrlMask), alt = only(shift, AltMask), sh = only(shift, ShiftMask);
    if (k == 'I' && ctrl) return Row::ToggleCash;
    if (k == 'C' && alt) return Row::CopyWords;
    if (k == 'O' && ctrl) return Row::OpenOptions;
    if (k >= '1' && k <= '4' && alt) return Row::MemorySelect;
    if (k == VK_ADD && alt) return Row::MemoryAdd;
    if (k == VK_SUBTRACT && alt) return Row::MemorySubtract;
    if (k == VK_MULTIPLY && alt) return Row::MemoryMultiply;
    if (k == VK_DIVIDE && alt) return Row::MemoryDivide;
    if (k == VK_DELETE && alt) return Row::MemoryClear;
    if (k == VK_RETURN && alt) return Row::MemoryRecall;
    if (k == '7' && sh) return Row::SquareRoot;
    if (k == '6' && sh) return Row::Square;
    if (k == '8' && sh) return Row::Reciprocal;
    if (k == VK_DOWN || k == VK_UP || k == VK_PRIOR || k == VK_NEXT || k == VK_END || k == VK_HOME)
        return Row::MoveTape;
    if (k == VK_LEFT || k == VK_RIGHT) return Row::UndoRedo;
    if (k == VK_F4 && alt) return Row::Close;
    if (k == VK_SPACE && alt) return Row::WindowMenu;
    if (k == 'W' && ctrl) return Row::SkinChooser;
    if (k == 'Z' && ctrl) return Row::MinimizeKey;
    if ((k == VK_RETURN || k == VK_OEM_PLUS) && ctrl) return Row::TakeTapeNumber;
    if (k == 'L' && ctrl) return Row::ClearTape;
    if (k == 'S' && ctrl) return Row::Report;
    if (k == 'C' && ctrl) return Row::CopyNumber;
    if (k == 'V' && ctrl) return Row::Paste;
    if (k == 'M' && ctrl) return Row::ToggleView;
    if (k == 'Q' && ctrl) return Row::DecimalsMenu;
    if (k == 'T' && ctrl) return Row::ToggleOnTop;
    if ((k == VK_ADD || k == VK_SUBTRACT) && ctrl) return Row::ChangeSign;
    if (k == 'P' && ctrl) return Row::Percent;
    if (engineKeyId(k) != 0) return Row::Engine;
    return Row::None;
}

bool minimizesOnRelease(int keyCode, int shift) {
    return keyCode == 'Z' && shift == CtrlMask;
}

} // namespace keymap
