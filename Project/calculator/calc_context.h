#pragma once
// CalcContext: what the calculator window is handed: the shared records of the run and the
// calculator's own ones (the look it wears, the memory registers, the key effects).
#include "calculator/key_effects.h"
#include "calculator/memory_bank.h"
#include "core/run_context.h"
#include "skin/skin_look.h"

struct CalcContext : RunContext {
    SkinLook skin;
    MemoryBank memory;
    KeyEffects keys;
};
