#pragma once
// The three loading stages of a skin folder as values. Each stage reads skin.ini
// (SkinIni) and the pictures it names and returns the part of the look (skin/look.h) that
// the calculator window is to wear; it throws VbError at the first failing step, in the
// order the values are set, and the caller then shows the skin error and puts the built-in
// look in place.
//   stage one: frame (sheets, view sizes, corners, corner animation, key timer, edge
//              strips), text areas, the window, memory and digit keys
//   stage two: operator and clear keys;  stage three: tool and function keys
// Sizes are twips (15 per pixel), set on the window in the order height, left, top, width.
#include "calculator/key_table.h"
#include "skin/look.h"
#include "skin/skin_ini.h"
#include "skin/state_sheets.h"

#include <QList>
#include <span>

namespace skin {

// What stage one needs of the window and the look before it.
struct StageInput {
    int frameWidth = 0, frameHeight = 0; // pixels, as OpredRect measured them
    int bigView = 0;                     // 1 big view, anything else small
    int tapeWidth = 0;                   // the TapeWidth of the look before
};

// The frame of stage one; its sheets start the skin's pixel budget, which counts the
// sheets, the corner frames and the strips (VbError 7 beyond it).
FrameLook readFrame(const SkinIni& ini, const StageInput& input);
// A key dressed from its section and with its number of states (calculator/key_table.h).
// Its cuts are counted in the sheets' budget (7 beyond it); a rectangle wider or taller
// than a sheet it is cut from is refused (380). Both are checked before a cut is made.
KeyLook readKey(const SkinIni& ini, StateSheets& sheets, KeyId key);
QList<KeyLook> readKeys(const SkinIni& ini, StateSheets& sheets, std::span<const KeyId> keys);

// The keys of stage 1, 2 or 3, in the order the stage dresses them.
std::span<const KeyId> stageKeys(int stage);

// Stage one: the frame and its keys, cut from the sheets the frame loaded.
Look readStageOne(const SkinIni& ini, const StageInput& input);
// Stage two or three: its keys, cut from the sheets of stage one and counted in their budget.
Look readKeyStage(const SkinIni& ini, StateSheets& sheets, int stage);

} // namespace skin
