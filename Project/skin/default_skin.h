#pragma once
// The built-in look of the calculator window, in two halves that always run together:
// defaultSkin1 (the frame, the strips, the corner, the text areas and the first 24 keys;
// a step that fails is skipped) and defaultSkin2 (the other 20 keys; a failure goes on to
// the caller; then the frame is measured). clearSkin takes a look's pictures off the window
// before another one is put on. Each builds its part as a value (skin/look.h) from the
// built-in art and the key table, and the window wears it.
#include "skin/look.h"

namespace skin {

class LookWearer;

// The two halves of the built-in look, the first for the view `bigView` (1 big).
Look builtInLookFirstHalf(int bigView);
Look builtInLookSecondHalf();

} // namespace skin

void defaultSkin1(skin::LookWearer& calc);
void defaultSkin2(skin::LookWearer& calc);
void clearSkin(skin::LookWearer& calc);
