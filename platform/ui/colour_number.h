#pragma once
// A colour number, as the looks and the design give colours: red in the lowest byte, then
// green, then blue; the highest byte is not read.
#include <QColor>
#include <cstdint>

namespace platform {

QColor colourNumber(std::int32_t bgr);

} // namespace platform
