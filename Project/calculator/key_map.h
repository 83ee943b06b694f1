#pragma once
// The keyboard map: a key press as a Windows virtual-key code and a modifier state
// (Shift 1, Ctrl 2, Alt 4) picks one row, and the row names a command (calculator/command.h);
// Qt key events become those codes here.
// A row that names a modifier matches it alone; the engine keys match any modifiers.
#include "calculator/command.h"

#include <QtCore/qnamespace.h>

namespace keymap {

enum Modifier : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The command of the first row that matches, in the map's order; Command::None when no row
// does. Ctrl+Z gives Minimize, which the window runs at the release.
Command keyDownCommand(int keyCode, int shift);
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
