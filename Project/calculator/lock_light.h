#pragma once
// The lock-key light rule, applied wherever the calculator is shown or hidden while a hot
// key is chosen: HotKeyLamp 0 on while shown and off while hidden, 1 always on, 2 always
// off; with no hot key no light is touched. Does nothing without a keyboard service.
struct RunContext;

// The light of the chosen hot key (HotKeyLock 1 Num Lock, 2 Scroll Lock) for a calculator
// that is shown or hidden.
void applyLockKeyLight(RunContext& ctx, bool calcShown);
// Reads the keyboard state, sets the byte of `virtualKey` (bit 0 the light, bit 7 down) and
// writes the state back.
void setLockKeyLight(RunContext& ctx, int virtualKey, bool on, bool keyDown);
