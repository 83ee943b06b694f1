#pragma once
// The painter of the built-in look: one routine per kind of picture, driven by the
// label tables of builtin_art.cpp. Every picture is drawn in code at its exact pixel
// size; the colour families keep resting, hover, pressed and switched-on distinct.
#include <QColor>
#include <QImage>
#include <QString>

namespace skin_art {

// Flat surfaces of the background that key pictures stand on: a key's margins are
// painted in the colour of the surface below it, so neighbouring keys may overlap.
inline const QColor kFace{192, 192, 192}; // the case; also the window's own colour
inline const QColor kHead{50, 56, 66};    // the dark head around the display
inline const QColor kLcd{224, 229, 218};  // the display well
inline const QColor kBlue{39, 87, 139};   // display digits, accents

enum class Family { Digit, Operator, Equals, Clear, Function, Tool };
// What a key shows: text, or one of the drawn pictograms.
enum class Glyph { Text, Backspace, Pin, View, Cash, Report, ClearTape, Undo, Redo, Minimize, Close };
// Picture states: 1 resting, 2 hover, 3 pressed (also "on"), 4 hover while on.
enum class State { Rest = 1, Hover = 2, Pressed = 3, OnHover = 4 };

struct KeyLabel {
    Family family;
    Glyph glyph;
    QString text;      // for Glyph::Text
    int pixelSize = 0; // font size of the text
};

// A keypad or tool key cap on the case (or the head for the window keys).
QImage keyCap(int width, int height, const KeyLabel& label, State state, bool toggle);
// A memory register selector on the display well: roman numeral 1 to 4.
QImage registerSelector(int width, int height, int number, State state);
// A memory operation on the display well ("M+", "MC", ...).
QImage memoryKey(int width, int height, const QString& text, State state);
// The minimize and close keys on the head.
QImage windowKey(int width, int height, Glyph glyph, State state);
// The background, the bottom strip and frame `frame` (1 to 11; 1 at rest) of the corner.
QImage background(int width, int height);
QImage bottomStrip(int width, int height);
QImage cornerFrame(int width, int height, int frame, int frames);

} // namespace skin_art
