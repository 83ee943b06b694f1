#pragma once
// Controls placed in twips (the layouts' unit), kept with the control.
#include "platform/ui/twips.h"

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
