/*
 * Turns the hot-key settings into a key and a light value, and writes that light into the keyboard
 * state shared through ctx.flags.
 */
#include "calculator/lock_light.h"

#include "calculator/hot_key.h"
#include "core/run_context.h"
#include "platform/keyboard/keyboard.h"

void applyLockKeyLight(RunContext& ctx, bool calcShown) {
    const int vk = hotkey::lightKey(ctx.settings.HotKeyLock);
    if (vk != 0) setLockKeyLight(ctx, vk, hotkey::lightOn(ctx.settings.HotKeyLamp, calcShown), false);
}

void setLockKeyLight(RunContext& ctx, int virtualKey, bool on, bool keyDown) {
    if (!ctx.keyboard || virtualKey < 0 || virtualKey > 255) return;
    auto& state = ctx.flags.KeyboardState;
    // A fresh read first, so that the write returns the other keys' bytes unchanged.
    ctx.keyboard->readState(state);
    state[virtualKey] = static_cast<std::uint8_t>((on ? 1 : 0) | (keyDown ? 0x80 : 0));
    ctx.keyboard->writeState(state);
}
