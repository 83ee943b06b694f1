#pragma once
// Window geometry is kept in twips as the layouts give it; this is the one place
// where it becomes pixels (15 twips per logical pixel; Qt scales for high DPI).
#include <QRect>

namespace platform {

constexpr int kTwipsPerPixel = 15;

int twipsToPixels(double twips);
// The window's scale conversion of a length in pixels: through single precision, rounded
// half to even; beyond 32 bits it throws vb::VbError 6 (Overflow).
int scaleToTwips(int pixels);
int pixelsToTwips(double pixels);
QRect twipsRect(double left, double top, double width, double height);

} // namespace platform
