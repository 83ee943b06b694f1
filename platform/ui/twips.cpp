/*
 * Converts lengths between twips and pixels and rounds them to whole numbers. In the default
 * rounding mode nearbyint sends a half to the even neighbour, so 22.5 twips (1.5 pixels) and 37.5
 * twips (2.5 pixels) both become 2.
 */
#include "platform/ui/twips.h"

#include "platform/vb/vb_error.h"

#include <cmath>
#include <limits>

namespace platform {

int twipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}
int pixelsToTwips(double pixels) {
    return static_cast<int>(std::nearbyint(pixels * kTwipsPerPixel));
}

int scaleToTwips(int pixels) {
    // A float holds 24 significant bits, so large products lose their last units: 1118483 pixels
    // give 16777244, not 16777245.
    const float twips = static_cast<float>(pixels) * static_cast<float>(kTwipsPerPixel);
    const double rounded = std::nearbyint(static_cast<double>(twips));
    // Compared as a double, which holds both 32-bit limits exactly, before the cast that needs a
    // value within them.
    if (rounded > std::numeric_limits<std::int32_t>::max() ||
        rounded < std::numeric_limits<std::int32_t>::min())
        throw vb::VbError(vb::ErrOverflow);
    return static_cast<int>(rounded);
}

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace platform
