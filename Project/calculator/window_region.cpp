/*
 * Computes the client area's rectangle inside its window from the two sizes alone.
 */
#include "calculator/window_region.h"

#include <cmath>

namespace region {

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int roundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

RoundRect windowRegion(int clientWidth, int clientHeight, double windowWidth, double windowHeight,
                       int cornerRoundX, int cornerRoundY) {
    RoundRect r;
    // The side border also serves as the bottom one: window 210 by 130, client 200 by 100 give 5,
    // and top 25.
    const int x1 = roundEven((windowWidth - clientWidth) / 2.0);
    r.left = x1;
    r.top = roundEven(windowHeight - x1 - clientHeight);
    const double extra = (cornerRoundX != 0 && cornerRoundY != 0) ? 1.0 : 0.0;
    r.right = roundEven(windowWidth - x1 + extra);
    r.bottom = roundEven(windowHeight - x1 + extra);
    // RoundX is the corner's height, RoundY its width.
    r.ellipseWidth = cornerRoundY;
    r.ellipseHeight = cornerRoundX;
    return r;
}

} // namespace region
