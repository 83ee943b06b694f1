#pragma once
// The windows and skins name Windows fonts ("Arial", "Courier New", "MS Sans Serif", ...);
// their metric twins stand in for them here, installed once per run as font substitutions.
#include <QFont>

namespace platform {

void installFontSubstitutes();

// The type the dialog windows are laid out in: "MS Sans Serif" 8.25 points, drawn in its
// metric twin. Their places and sizes in twips were measured in it, so a window that wears
// it gives every caption the room it was laid out for, whatever the desktop's own type.
QFont dialogFont();

} // namespace platform
