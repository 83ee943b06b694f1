#pragma once
// The calculator's commands: what a picture key or a keyboard row starts. The keyboard map
// (key_map.h) and the key table (key_table.h) name a command; Calc::runCommand runs it,
// whichever of the two asked.
#include <cstdint>

enum class Command : std::uint8_t {
    None,
    Engine,         // a keypad key: its code goes to key_w
    Percent,        // kpr_Clicked
    ChangeSign,     // Panel_Plus_Minus
    Reciprocal,     // equals first, then 1/x
    Square,         // equals first, then x^2
    SquareRoot,     // equals first, then the square root
    UndoRedo,       // Left (37) back, Right (39) forward
    MoveTape,       // Down, Up, Page Up, Page Down, End, Home
    TakeTapeNumber, // the selected tape line to the display
    ClearTape,
    Report,
    MemorySelect, // register '1' to '4'
    MemoryAdd,
    MemorySubtract,
    MemoryMultiply,
    MemoryDivide,
    MemoryClear,
    MemoryRecall,
    CopyNumber,
    CopyWords,
    Paste,
    DecimalsMenu,
    ToggleOnTop,
    ToggleView,
    ToggleCash,
    OpenOptions,
    SkinChooser,
    WindowMenu,
    Minimize,
    Close,
};
