#pragma once
// SkinLook: the record of the look the calculator wears, its folder and its measures,
// noted as the window wears a look (skin/look.h) and read by the window's views, region and
// tape, the skin loader's stages and the settings dialog. Sizes are in twips.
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
