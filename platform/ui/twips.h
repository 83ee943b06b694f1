#pragma once
// Window geometry is kept in twips as the layouts give it; this is the one place
// where it becomes pixels (15 twips per logical pixel; Qt scales for high DPI).
#include <QRect>

namespace platform {

constexpr int kTwipsPerPixel = 15;

int twipsToPixels(double twips);
int pixelsToTwips(double pixels);
QRect twipsRect(double left, double top, double width, double height);

} // namespace platform
