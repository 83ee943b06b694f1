#pragma once
// The keyboard map: a key press as a Windows virtual-key code and a modifier state
// (Shift 1, Ctrl 2, Alt 4) picks one row, and the row names a command (calculator/command.h);
// platform/keyboard/key_codes.h makes Qt key events those codes.
// A row that names a modifier matches it alone; the engine keys match any modifiers.
#include "calculator/command.h"
#include "platform/keyboard/key_codes.h"

namespace keymap {

enum Modifier : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The command of the first row that matches, in the map's order; Command::None when no row
// does. Ctrl+Z gives Minimize, which the window runs at the release.
Command keyDownCommand(int keyCode, int shift);
// Ctrl+Z released while Ctrl alone is held.
bool minimizesOnRelease(int keyCode, int shift);

// Qt key events as key codes (platform/keyboard/key_codes.h).
using platform::modifierState;
using platform::virtualKey;

} // namespace keymap
