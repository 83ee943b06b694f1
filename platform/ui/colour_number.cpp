/*
 * Unpacks a colour number into a QColor: 0xFF0000 gives pure blue.
 */
#include "platform/ui/colour_number.h"

namespace platform {

QColor colourNumber(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace platform
