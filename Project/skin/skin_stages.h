#pragma once
// The three loading stages of a skin folder as values. Each stage reads skin.ini
// (SkinIni) and the pictures it names and returns what the calculator window is to
// show; it throws VbError at the first failing step, in the order the window would meet
// it, and the caller then shows the skin error and puts the built-in look in place.
//   stage one: frame (sheets, view sizes, corners, corner animation, key timer, edge
//              strips), text areas, the window, memory and digit keys
//   stage two: operator and clear keys;  stage three: tool and function keys
// Sizes are twips (15 per pixel), set on the window in the order height, left, top, width.
#include "calculator/key_table.h"
#include "skin/skin_ini.h"
#include "skin/state_sheets.h"

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <span>

namespace skin {

// Where a hidden element goes: 1 twip square at the window's top-left corner.
inline constexpr TwipsPlace kHiddenPlace{1, 0, 0, 1};

// What stage one needs of the window and the look before it.
struct StageInput {
    int frameWidth = 0, frameHeight = 0; // pixels, as OpredRect measured them
    int bigView = 0;                     // 1 big view, anything else small
    int tapeWidth = 0;                   // the TapeWidth of the look before
};

struct TextAreaLook {
    bool visible = true; // the display is always applied and never hidden or shown
    int alignment = 1;   // 0 left, 1 right, 2 centred (labels only)
    QString fontName = QStringLiteral("Arial");
    float fontSize = 6;
    bool bold = false, italic = false, strikethru = false, underline = false;
    std::int32_t foreColor = 0;
    std::int32_t backColor = 0;  // the tape only
    std::int16_t appearance = 0; // the tape only: 0 flat, else three-dimensional
    TwipsPlace place = kHiddenPlace;
};

// An image that stretches its picture: a strip or the corner.
struct ImageLook {
    std::int16_t visible = 0; // 0 hidden; a strip is shown only in the small view
    TwipsPlace place = kHiddenPlace;
    QImage picture; // null: no picture
};

struct FrameLook {
    std::int16_t SmallViewHeight = 0, SmallViewWidth = 0, BigViewHeight = 0, BigViewWidth = 0;
    int CornerRoundX = 0, CornerRoundY = 0;
    std::int16_t AnimCheckInterval = 10000, AnimProbability = 50, AnimFrameInterval = 100;
    std::int32_t KeySleep = 100;
    int TapeWidth = 0;
    StateSheets sheets;
    int windowHeight = 0, windowWidth = 0;         // the current view's size
    int backgroundHeight = 0, backgroundWidth = 0; // picMain, stretching the Default sheet
    int opbTop = 0, opbLeft = 0;                   // the focus sink, beyond the window's edges
    bool cornerVisible = false;
    QList<QImage> cornerFrames; // always 11
    TwipsPlace cornerPlace = kHiddenPlace;
    ImageLook bottomStrip, sideStrip;
    TextAreaLook display, memo, tape, words;
};

// One picture key as a stage dresses it.
struct KeyLook {
    KeyId key = KeyId::k0;
    bool visible = false;
    TwipsPlace place = kHiddenPlace; // hidden: 1 twip square at the top-left corner
    QList<QImage> pictures;          // 3, or 4 for a toggle key; a hidden key's are placeholders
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

} // namespace skin
