#pragma once
// SkinLook: the current look's measures, set by the built-in look or a skin folder,
// read by the calculator window. Sizes are in twips.
#include <QString>
#include <cstdint>

struct SkinLook {
    QString SkinPath;
    std::int16_t SmallViewHeight = 0;
    std::int16_t SmallViewWidth = 0;
    std::int16_t BigViewHeight = 0;
    std::int16_t BigViewWidth = 0;
    int FrameWidth = 0;  // pixels, measured by OpredRect
    int FrameHeight = 0; // pixels
    int CornerRoundX = 0;
    int CornerRoundY = 0;
    int AnimCheckInterval = 10000;
    int AnimProbability = 50;
    int AnimFrameInterval = 100;
    std::int16_t VerticalStripVisible = 0;
    std::int16_t HorizontalStripVisible = 1;
    int TapeWidth = 24;
};
