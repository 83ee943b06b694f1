#pragma once
// A Qt key event as the Windows virtual-key code and modifier state (Shift 1, Ctrl 2, Alt 4)
// that the windows' key tables are written in (platform/keyboard/virtual_keys.h).
#include <QtCore/qnamespace.h>

namespace platform {

// Shift 1, Ctrl 2, Alt 4 of Qt's modifiers (the keypad flag does not count).
int modifierState(Qt::KeyboardModifiers modifiers);
// The virtual-key code of a key event; 0 for a key that has no code.
// nativeScanCode is the XKB keycode when the platform gives one (0 otherwise): the main
// row's digits and punctuation, and letters of a non-Latin layout, are then taken by their
// place on the keyboard, as Windows key codes are.
int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);

} // namespace platform
