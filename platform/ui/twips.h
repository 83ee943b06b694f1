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

class QWidget;

namespace platform {

// A control's place in twips, kept with the control so that layouts that add twips to twips
// lose nothing to pixel rounding; the control is moved to the pixels of that place.
void placeTwips(QWidget* w, double left, double top, double width, double height);
// The place last set by placeTwips, or the control's pixel geometry in twips.
struct TwipsPlace {
    double left = 0, top = 0, width = 0, height = 0;
};
TwipsPlace twipsOf(const QWidget* w);

} // namespace platform
