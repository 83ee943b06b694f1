#include "calculator/key_map.h"

#include "calculator/key_table.h"
#include "platform/keyboard/virtual_keys.h"

#include <Qt>

namespace keymap {

namespace {

bool only(int shift, int mask) {
    return shift == mask;
}

} // namespace

Command keyDownCommand(int k, int shift) {
    const bool ctrl = only(shift, CtrlMask), alt = only(shift, AltMask), sh = only(shift, ShiftMask);
    if (k == 'I' && ctrl) return Command::ToggleCash;
    if (k == 'C' && alt) return Command::CopyWords;
    if (k == 'O' && ctrl) return Command::OpenOptions;
    if (k >= '1' && k <= '4' && alt) return Command::MemorySelect;
    if (k == vk::Add && alt) return Command::MemoryAdd;
    if (k == vk::Subtract && alt) return Command::MemorySubtract;
    if (k == vk::Multiply && alt) return Command::MemoryMultiply;
    if (k == vk::Divide && alt) return Command::MemoryDivide;
    if (k == vk::Delete && alt) return Command::MemoryClear;
    if (k == vk::Return && alt) return Command::MemoryRecall;
    if (k == '7' && sh) return Command::SquareRoot;
    if (k == '6' && sh) return Command::Square;
    if (k == '8' && sh) return Command::Reciprocal;
    if (k == vk::Down || k == vk::Up || k == vk::PageUp || k == vk::PageDown || k == vk::End || k == vk::Home)
        return Command::MoveTape;
    if (k == vk::Left || k == vk::Right) return Command::UndoRedo;
    if (k == vk::F4 && alt) return Command::Close;
    if (k == vk::Space && alt) return Command::WindowMenu;
    if (k == 'W' && ctrl) return Command::SkinChooser;
    if (k == 'Z' && ctrl) return Command::Minimize;
    if ((k == vk::Return || k == vk::OemPlus) && ctrl) return Command::TakeTapeNumber;
    if (k == 'L' && ctrl) return Command::ClearTape;
    if (k == 'S' && ctrl) return Command::Report;
    if (k == 'C' && ctrl) return Command::CopyNumber;
    if (k == 'V' && ctrl) return Command::Paste;
    if (k == 'M' && ctrl) return Command::ToggleView;
    if (k == 'Q' && ctrl) return Command::DecimalsMenu;
    if (k == 'T' && ctrl) return Command::ToggleOnTop;
    if ((k == vk::Add || k == vk::Subtract) && ctrl) return Command::ChangeSign;
    if (k == 'P' && ctrl) return Command::Percent;
    if (engineKey(k)) return Command::Engine;
    return Command::None;
}

bool minimizesOnRelease(int keyCode, int shift) {
    return keyCode == 'Z' && shift == CtrlMask;
}

} // namespace keymap
