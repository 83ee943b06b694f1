#pragma once
// The 44 picture keys of the calculator window, one row each: the only list of them.
//   KeyId (the control's name) -> row: the id KeyEffectId holds while the key is lit, the
//   command it starts and the key code that goes with it, how a pointer move lights it,
//   its picture list, skin section and loading stage, and its pictures and place in the
//   built-in look.
// Rows stand in the order offAllPicturesEffect walks the keys. The window holds the key
// widgets in an array indexed by KeyId; the looks dress them from these rows.
#include "calculator/command.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

enum class KeyId : std::uint8_t {
    picM1,
    picM2,
    picM3,
    picM4,
    picMemoPlus,
    picMemoMinus,
    picMemoUm,
    picMemoDel,
    picMemoMC,
    picMemoMR,
    PicRep,
    ClearList,
    picExit,
    picMinim,
    PicCash,
    picRedo,
    picUndo,
    PicKzn,
    k0,
    K1,
    K2,
    k3,
    k4,
    k5,
    k6,
    k7,
    k8,
    k9,
    Kzap,
    krav,
    kplus,
    kmin,
    kum,
    kdel,
    kc,
    kce,
    Kpr,
    Kud,
    PicPlusMin,
    K1x,
    Kx2,
    Ksqr,
    PicTop,
    PicCl,
};
constexpr std::size_t kKeyCount = 44;

// How a pointer move over a key shows its hover picture and claims the highlight.
enum class Hover : std::uint8_t {
    A,  // always claims; picture 2 when no button is held and the key is not lit
    A0, // as A, also with a button held
    B,  // not when lit
    C,  // not when lit or the left button alone is held
    D,  // picture 2; not when lit or any button is held
    E,  // picture 2; not when lit, any button is held or the pointer is outside
    F,  // not when lit or the pointer is outside
};

// The built-in look's picture lists, in the order their art is drawn.
enum class BuiltinList : std::uint8_t {
    imgDefMain,
    imgDefNiz,
    imgDefUgol,
    imgDefMinClose,
    imgDefMemo1234,
    imgDefMenuUpr,
    imgDefK,
    imgDefSmall,
    ImgDefUndoRedo,
};
constexpr std::size_t kBuiltinLists = 9;

// A rectangle in twips, in the order the looks set it.
struct TwipsPlace {
    int height, left, top, width;
};

// Where a skin folder's loading dresses a key: in stage 1, 2 or 3, as the stage's n-th key
// (from 1). The stages read the keys in that order, so a skin with two faults fails at the
// first of them.
struct SkinStep {
    std::uint8_t stage, turn;
};

struct KeyRow {
    KeyId key;
    const char* name;  // the control's name
    std::int16_t id;   // KeyEffectId while the key is lit
    Command command;   // started on press (Engine, Percent, ClearTape) or on release
    std::uint8_t code; // the key code of the command: keypad code, register '1'..'4', 37 / 39
    Hover hover;
    const char* list;    // the key's own picture list
    std::uint8_t states; // pictures in the list: 3, or 4 for a toggle key
    const char* section; // its section in skin.ini
    const char* tip;     // a fixed tool tip; the language step gives the others
    BuiltinList art;     // the built-in look: its pictures, `states` from `first` on
    std::uint8_t first;
    std::uint8_t routine; // 1: defaultSkin1 (each step guarded), 2: defaultSkin2
    SkinStep skin;        // the stage of a skin folder that dresses it, and its turn there
    TwipsPlace place;
};

// clang-format off
inline constexpr std::array<KeyRow, kKeyCount> kKeyTable = {{
    // key               name            id   command                  code hover      list             n  section              tip                           art                         first r  skin     place (height, left, top, width)
    {KeyId::picM1,       "picM1",        11,  Command::MemorySelect,   '1', Hover::C,  "imgMemoM1",     4, "KeyMemory1",        "Memo I (Alt+1)",             BuiltinList::imgDefMemo1234, 1, 1, {1,  4}, {120, 450, 360, 330}},
    {KeyId::picM2,       "picM2",        12,  Command::MemorySelect,   '2', Hover::C,  "imgMemoM2",     4, "KeyMemory2",        "Memo II (Alt+2)",            BuiltinList::imgDefMemo1234, 5, 1, {1,  5}, {120, 450, 555, 330}},
    {KeyId::picM3,       "picM3",        13,  Command::MemorySelect,   '3', Hover::C,  "imgMemoM3",     4, "KeyMemory3",        "Memo III (Alt+3)",           BuiltinList::imgDefMemo1234, 9, 1, {1,  6}, {120, 780, 360, 330}},
    {KeyId::picM4,       "picM4",        14,  Command::MemorySelect,   '4', Hover::C,  "imgMemoM4",     4, "KeyMemory4",        "Memo IV (Alt+4)",            BuiltinList::imgDefMemo1234, 13, 1, {1,  7}, {120, 780, 555, 330}},
    {KeyId::picMemoPlus, "picMemoPlus",  15,  Command::MemoryAdd,      0,   Hover::C,  "imgMemoPlus",   3, "KeyMemoryAdd",      "Memory add (Alt + '+')",     BuiltinList::imgDefMenuUpr,  1, 1, {1,  8}, {180, 1185, 525, 360}},
    {KeyId::picMemoMinus,"picMemoMinus", 16,  Command::MemorySubtract, 0,   Hover::C,  "imgMemoMinus",  3, "KeyMemorySubtract", "Memory subtract (Alt+'-')",  BuiltinList::imgDefMenuUpr,  4, 1, {1,  9}, {180, 1500, 525, 360}},
    {KeyId::picMemoUm,   "picMemoUm",    17,  Command::MemoryMultiply, 0,   Hover::C,  "imgMemoUm",     3, "KeyMemoryMultiply", "Memory multiply (Alt+'*')",  BuiltinList::imgDefMenuUpr,  7, 1, {1, 10}, {180, 1815, 525, 360}},
    {KeyId::picMemoDel,  "picMemoDel",   18,  Command::MemoryDivide,   0,   Hover::C,  "imgMemoDel",    3, "KeyMemoryDivide",   "Memory divide (Alt+'/')",    BuiltinList::imgDefMenuUpr,  10, 1, {1, 11}, {180, 2160, 525, 360}},
    {KeyId::picMemoMC,   "picMemoMC",    19,  Command::MemoryClear,    0,   Hover::C,  "imgMemoMC",     3, "KeyMemoryClear",    "Memory Clear (Alt+Del)",     BuiltinList::imgDefMenuUpr,  13, 1, {1, 12}, {180, 2460, 525, 360}},
    {KeyId::picMemoMR,   "picMemoMR",    101, Command::MemoryRecall,   0,   Hover::C,  "imgMemoMR",     3, "KeyMemoryRecall",   "Memory Recall (Alt+Enter)",  BuiltinList::imgDefMenuUpr,  16, 1, {1, 13}, {180, 2835, 525, 360}},
    {KeyId::PicRep,      "PicRep",       201, Command::Report,         0,   Hover::B,  "imgKRl",        3, "KeyReportList",     nullptr,                      BuiltinList::imgDefSmall,    16, 2, {3,  4}, {480, 2400, 1065, 480}},
    {KeyId::ClearList,   "ClearList",    202, Command::ClearTape,      0,   Hover::B,  "imgKCl",        3, "KeyClearList",      nullptr,                      BuiltinList::imgDefSmall,    19, 2, {3,  5}, {480, 2880, 1065, 480}},
    {KeyId::picExit,     "picExit",      300, Command::Close,          0,   Hover::C,  "imgExit",       3, "KeyClose",          nullptr,                      BuiltinList::imgDefMinClose, 4, 1, {1,  3}, {255, 3105, 0, 255}},
    {KeyId::picMinim,    "picMinim",     301, Command::Minimize,       0,   Hover::C,  "imgMinim",      3, "KeyMinimize",       nullptr,                      BuiltinList::imgDefMinClose, 1, 1, {1,  1}, {255, 2865, 0, 255}},
    {KeyId::PicCash,     "PicCash",      728, Command::ToggleCash,     0,   Hover::B,  "imgPicCash",    4, "KeyCountCash",      nullptr,                      BuiltinList::imgDefSmall,    9, 2, {3,  2}, {480, 1125, 1065, 480}},
    {KeyId::picRedo,     "picRedo",      725, Command::UndoRedo,       39,  Hover::E,  "imgPicRedo",    3, "KeyRedo",           nullptr,                      BuiltinList::ImgDefUndoRedo, 4, 2, {3, 12}, {390, 2850, 2355, 600}},
    {KeyId::picUndo,     "picUndo",      724, Command::UndoRedo,       37,  Hover::D,  "imgPicUndo",    3, "KeyUndo",           nullptr,                      BuiltinList::ImgDefUndoRedo, 1, 2, {3, 11}, {390, 2850, 1995, 600}},
    {KeyId::PicKzn,      "PicKzn",       729, Command::DecimalsMenu,   0,   Hover::F,  "imgPicKzn",     3, "KeyAmountNumerals", nullptr,                      BuiltinList::imgDefSmall,    13, 2, {3,  3}, {480, 1575, 1065, 480}},
    {KeyId::k0,          "k0",           700, Command::Engine,         48,  Hover::A0, "imgK0",         3, "Key0",              nullptr,                      BuiltinList::imgDefK,        1, 1, {1, 14}, {600, 150, 3225, 600}},
    {KeyId::K1,          "K1",           701, Command::Engine,         49,  Hover::A,  "imgK1",         3, "Key1",              nullptr,                      BuiltinList::imgDefK,        4, 1, {1, 15}, {600, 150, 2685, 600}},
    {KeyId::K2,          "K2",           702, Command::Engine,         50,  Hover::A,  "imgK2",         3, "Key2",              nullptr,                      BuiltinList::imgDefK,        7, 1, {1, 16}, {600, 705, 2685, 600}},
    {KeyId::k3,          "k3",           703, Command::Engine,         51,  Hover::A,  "imgK3",         3, "Key3",              nullptr,                      BuiltinList::imgDefK,        10, 1, {1, 17}, {600, 1260, 2685, 600}},
    {KeyId::k4,          "k4",           704, Command::Engine,         52,  Hover::A,  "imgK4",         3, "Key4",              nullptr,                      BuiltinList::imgDefK,        13, 1, {1, 18}, {600, 150, 2130, 600}},
    {KeyId::k5,          "k5",           705, Command::Engine,         53,  Hover::A,  "imgK5",         3, "Key5",              nullptr,                      BuiltinList::imgDefK,        16, 1, {1, 19}, {600, 705, 2145, 600}},
    {KeyId::k6,          "k6",           706, Command::Engine,         54,  Hover::A,  "imgK6",         3, "Key6",              nullptr,                      BuiltinList::imgDefK,        19, 1, {1, 20}, {600, 1260, 2145, 600}},
    {KeyId::k7,          "k7",           707, Command::Engine,         55,  Hover::A,  "imgK7",         3, "Key7",              nullptr,                      BuiltinList::imgDefK,        22, 1, {1, 21}, {600, 150, 1590, 600}},
    {KeyId::k8,          "k8",           708, Command::Engine,         56,  Hover::A,  "imgK8",         3, "Key8",              nullptr,                      BuiltinList::imgDefK,        25, 1, {1, 22}, {600, 705, 1590, 600}},
    {KeyId::k9,          "k9",           709, Command::Engine,         57,  Hover::A,  "imgK9",         3, "Key9",              nullptr,                      BuiltinList::imgDefK,        28, 1, {1, 23}, {600, 1260, 1590, 600}},
    {KeyId::Kzap,        "Kzap",         710, Command::Engine,         190, Hover::B,  "imgKzap",       3, "KeyDecimal",        nullptr,                      BuiltinList::imgDefK,        31, 1, {2,  2}, {600, 705, 3225, 600}},
    {KeyId::krav,        "krav",         711, Command::Engine,         13,  Hover::A,  "imgKrav",       3, "KeyEqual",          nullptr,                      BuiltinList::imgDefK,        34, 1, {2,  3}, {600, 1260, 3225, 600}},
    {KeyId::kplus,       "kplus",        712, Command::Engine,         107, Hover::A,  "imgKplus",      3, "KeyAdd",            nullptr,                      BuiltinList::imgDefK,        37, 2, {2,  4}, {600, 1815, 3225, 600}},
    {KeyId::kmin,        "kmin",         713, Command::Engine,         109, Hover::A,  "imgKmin",       3, "KeySubtract",       nullptr,                      BuiltinList::imgDefK,        40, 2, {2,  5}, {600, 1815, 2685, 600}},
    {KeyId::kum,         "kum",          714, Command::Engine,         106, Hover::B,  "imgKum",        3, "KeyMultiply",       nullptr,                      BuiltinList::imgDefK,        43, 2, {2,  6}, {600, 1815, 2145, 600}},
    {KeyId::kdel,        "kdel",         715, Command::Engine,         111, Hover::A,  "imgKdel",       3, "KeyDivide",         nullptr,                      BuiltinList::imgDefK,        46, 2, {2,  7}, {600, 1815, 1590, 600}},
    {KeyId::kc,          "kc",           716, Command::Engine,         32,  Hover::A,  "imgKc",         3, "KeyClear",          nullptr,                      BuiltinList::imgDefK,        49, 2, {2,  8}, {600, 2850, 3225, 600}},
    {KeyId::kce,         "kce",          717, Command::Engine,         27,  Hover::A,  "imgKce",        3, "KeyClearAll",       nullptr,                      BuiltinList::imgDefK,        52, 2, {2,  9}, {600, 2850, 2685, 600}},
    {KeyId::Kpr,         "Kpr",          718, Command::Percent,        0,   Hover::A,  "imgKpr",        3, "KeyPercent",        nullptr,                      BuiltinList::imgDefSmall,    22, 2, {3,  6}, {480, 2400, 1575, 480}},
    {KeyId::Kud,         "Kud",          719, Command::Engine,         8,   Hover::A,  "imgKud",        3, "KeyBackspace",      nullptr,                      BuiltinList::imgDefSmall,    25, 2, {3,  7}, {480, 2910, 1575, 480}},
    {KeyId::PicPlusMin,  "PicPlusMin",   720, Command::ChangeSign,     0,   Hover::E,  "imgPicPlusMin", 3, "KeyChangeSign",     nullptr,                      BuiltinList::imgDefSmall,    37, 2, {2,  1}, {480, 2400, 3300, 480}},
    {KeyId::K1x,         "K1x",          721, Command::Reciprocal,     0,   Hover::E,  "imgK1x",        3, "KeyReciprocal",     nullptr,                      BuiltinList::imgDefSmall,    34, 2, {3, 10}, {480, 2400, 2865, 480}},
    {KeyId::Kx2,         "Kx2",          722, Command::Square,         0,   Hover::E,  "imgKx2",        3, "KeySquare",         nullptr,                      BuiltinList::imgDefSmall,    31, 2, {3,  9}, {480, 2400, 2445, 480}},
    {KeyId::Ksqr,        "Ksqr",         723, Command::SquareRoot,     0,   Hover::E,  "imgKsqr",       3, "KeySquareRoot",     nullptr,                      BuiltinList::imgDefSmall,    28, 2, {3,  8}, {480, 2400, 2010, 480}},
    {KeyId::PicTop,      "PicTop",       726, Command::ToggleOnTop,    0,   Hover::F,  "imgPicTop",     4, "KeyTop",            nullptr,                      BuiltinList::imgDefSmall,    1, 2, {3,  1}, {480, 210, 1065, 480}},
    {KeyId::PicCl,       "PicCl",        727, Command::ToggleView,     0,   Hover::F,  "imgPicCl",      4, "KeyResize",         nullptr,                      BuiltinList::imgDefSmall,    5, 2, {1,  2}, {480, 675, 1065, 480}},
}};
// clang-format on

constexpr const KeyRow& keyRow(KeyId key) {
    return kKeyTable[static_cast<std::size_t>(key)];
}
// The id KeyEffectId holds while the key is lit.
constexpr int keyEffectId(KeyId key) {
    return keyRow(key).id;
}
// The key with that KeyEffectId; none for 0, the refresh values and any other number.
std::optional<KeyId> keyWithId(int id);
// The key that starts a command (for UndoRedo the one of `code`, 37 or 39; for MemorySelect
// register '1' to '4'); none for a command that no key has.
std::optional<KeyId> keyForCommand(Command command, int code = 0);
// The keypad key an engine key code lights: main-row and keypad digits, both points, both
// equals (Return and "="), both minus, "/" and "\" as divide, Delete as backspace.
std::optional<KeyId> engineKey(int keyCode);
// Keys of the keypad act on the press, the others on the release.
constexpr bool actsOnPress(const KeyRow& row) {
    return row.command == Command::Engine || row.command == Command::Percent;
}

// Values no key has: stored in KeyEffectId to make offAllPicturesEffect rest every key.
namespace key_refresh {
constexpr int AfterStart = -10;
constexpr int AfterSkinChooser = -2;
constexpr int AfterKeySleep = -1;
// Whether `id` is one of these: below 0, where no key's id is.
constexpr bool restsEveryKey(int id) {
    return id < 0;
}
} // namespace key_refresh
