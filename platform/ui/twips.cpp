#include "platform/ui/twips.h"

#include <cmath>

namespace platform {

int twipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}
int pixelsToTwips(double pixels) {
    return static_cast<int>(std::nearbyint(pixels * kTwipsPerPixel));
}

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace platform
