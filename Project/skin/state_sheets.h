#pragma once
// The four state sheets of a skin: the whole window drawn at rest, under the pointer,
// pressed (also switched on) and under the pointer while on. Stage one loads them; every
// stage cuts its keys' pictures from them, and counts what it loads and cuts in the
// skin's one pixel budget, which the sheets carry from stage to stage.
#include "skin/pixel_budget.h"

#include <QImage>
#include <array>

namespace skin {

struct StateSheets {
    enum Sheet { Default, Hover, Select, Enable };
    std::array<QImage, 4> sheet;
    PixelBudget budget;
};

} // namespace skin
