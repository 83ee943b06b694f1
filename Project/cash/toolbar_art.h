#pragma once
// The cash window's pictures, drawn in code like the built-in look's art: the toolbar's
// picture list (1 Exit, 2 Calculator, 3 Clear, 4 Copy, 5 Paste, 6 Preview, 7 Copy start
// date, 8 Paste start date, 9 Copy end date, 10 Paste end date, 11 Save, 12 Option, 13 Help)
// and the window icon.
#include <QIcon>

namespace cash_art {

inline constexpr int kPictures = 13;
// Picture 1 to 13; an empty icon outside.
QIcon toolbarPicture(int picture);
QIcon windowIcon();

} // namespace cash_art
