#pragma once
// The keyboard map: a key press as a Windows virtual-key code and a modifier state
// (Shift 1, Ctrl 2, Alt 4) picks one row; Qt key events become those codes here.
// A row that names a modifier matches it alone; the engine keys match any modifiers.
#include <QtCore/qnamespace.h>
#include <cstdint>

namespace keymap {

enum Modifier : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

enum class Row : std::uint8_t {
    None,
    ToggleCash,     // Ctrl+I
    CopyWords,      // Alt+C
    OpenOptions,    // Ctrl+O
    MemorySelect,   // Alt+1..4 (main row)
    MemoryAdd,      // Alt+grey +
    MemorySubtract, // Alt+grey -
    MemoryMultiply, // Alt+grey *
    MemoryDivide,   // Alt+grey /
    MemoryClear,    // Alt+Delete
    MemoryRecall,   // Alt+Enter
    SquareRoot,     // Shift+7 (main row)
    Square,         // Shift+6
    Reciprocal,     // Shift+8
    MoveTape,       // Down, Up, Page Up, Page Down, End, Home
    UndoRedo,       // Left, Right
    Close,          // Alt+F4
    WindowMenu,     // Alt+Space
    SkinChooser,    // Ctrl+W
    MinimizeKey,    // Ctrl+Z: lit now, minimized on release
    TakeTapeNumber, // Ctrl+Enter, Ctrl+=
    ClearTape,      // Ctrl+L
    Report,         // Ctrl+S
    CopyNumber,     // Ctrl+C
    Paste,          // Ctrl+V
    ToggleView,     // Ctrl+M
    DecimalsMenu,   // Ctrl+Q
    ToggleOnTop,    // Ctrl+T
    ChangeSign,     // Ctrl+grey + or -
    Percent,        // Ctrl+P
    Engine,         // a key of the keypad engine, any modifiers
};

// The first row that matches, in the map's order.
Row keyDownRow(int keyCode, int shift);
// The id of the picture key an engine key lights (key_ids), 0 when the code is no engine key.
int engineKeyId(int keyCode);
// Ctrl+Z released while Ctrl alone is held.
bool minimizesOnRelease(int keyCode, int shift);

// Shift 1, Ctrl 2, Alt 4 of Qt's modifiers (the keypad flag does not count).
int modifierState(Qt::KeyboardModifiers modifiers);
// The virtual-key code of a key event; 0 for a key the map has no code for.
// nativeScanCode is the XKB keycode when the platform gives one (0 otherwise): the main
// row's digits and punctuation, and letters of a non-Latin layout, are then taken by their
// place on the keyboard, as the original's key codes are.
int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);

} // namespace keymap
