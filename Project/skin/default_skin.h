#pragma once
// The built-in look of the calculator window, applied by two routines that always run
// together: defaultSkin1 (window, strips, corner, text areas, the first 24 keys; each
// statement guarded) and defaultSkin2 (the other 20 keys, unguarded; then the frame is
// measured). clearSkin takes a look off the window before another one is applied.
class Calc;

void defaultSkin1(Calc& calc);
void defaultSkin2(Calc& calc);
void clearSkin(Calc& calc);
