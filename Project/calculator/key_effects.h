#pragma once
// KeyEffects: which picture key is lit (0 none; -1, -2, -10 force a full refresh)
// and whether a keyboard key holds the highlight until tmrKeySleep fires.
struct KeyEffects {
    int KeyEffectId = 0;
    bool KeyHeld = false;
};
