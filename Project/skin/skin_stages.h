#pragma once
// The three loading stages of a skin folder as values. Each stage reads skin.ini
// (SkinIni) and the pictures it names and returns what the calculator window is to
// show; it throws VbError at the first failing step, in the order the window would meet
// it, and the caller then shows the skin error and puts the built-in look in place.
//   stage one: frame (sheets, view sizes, corners, corner animation, key timer, edge
//              strips), text areas, the window, memory and digit keys
//   stage two: operator and clear keys;  stage three: tool and function keys
// Sizes are twips (15 per pixel), set on the window in the order height, left, top, width.
#include "skin/skin_ini.h"
#include "skin/state_sheets.h"

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <span>

namespace skin {

struct TwipsRect {
    int height = 1, left = 0, top = 0, width = 1;
};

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
    TwipsRect place;
};

// An image that stretches its picture: a strip or the corner.
struct ImageLook {
    std::int16_t visible = 0; // 0 hidden; a strip is shown only in the small view
    TwipsRect place;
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
    TwipsRect cornerPlace;
    ImageLook bottomStrip, sideStrip;
    TextAreaLook display, memo, tape, words;
};

// One picture key as a stage dresses it.
struct KeyLook {
    int keyId = 0;
    bool visible = false;
    TwipsRect place;        // hidden: 1 twip square at the top-left corner
    QList<QImage> pictures; // 3, or 4 for a toggle key; a hidden key's are placeholders
};

// One key of a stage: its skin.ini section and number of states.
struct SkinKeyRow {
    int keyId;
    const char* section;
    int states;
};

FrameLook readFrame(const SkinIni& ini, const StageInput& input);
KeyLook readKey(const SkinIni& ini, const StateSheets& sheets, const SkinKeyRow& row);
QList<KeyLook> readKeys(const SkinIni& ini, const StateSheets& sheets, std::span<const SkinKeyRow> rows);

// The keys of each stage, in the order they are dressed.
std::span<const SkinKeyRow> stageKeys(int stage);

// Pixels to twips with the window's rule (single precision, halves to even); 6 beyond 32 bits.
int skinTwips(std::int32_t pixels);

} // namespace skin
