#pragma once
// The Font Size page's side of the active skin's skin.ini, without widgets: which of the
// four text areas' sections count as visible, the list entry of a font size, and the
// keys the page writes (sizes as digits, styles "0"/"1", the tape width as " digits").
// Only the keys of controls the user changed are written, all in one write.
#include "core/ini_file.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace options {

// The four groups of the page, top to bottom, with their skin.ini sections.
enum FontGroup : int { DisplayGroup = 0, MemoryDisplayGroup, ListBoxGroup, TextDisplayGroup };
inline constexpr int kFontGroups = 4;
const char* fontSection(int group); // "Display", "DisplayMemo", "ListBox", "Label"

inline constexpr int kFontSizeMax = 60;  // the size lists hold "1" to "60"
inline constexpr int kTapeWidthMax = 40; // cmbSpace holds "1" to "40"

// What the user changed in one group: the size in points (1 to 60) and the styles bold,
// italic, strikethru, underline; nullopt for a control left as the filling set it.
struct FontChange {
    std::optional<int> size;
    std::array<std::optional<bool>, 4> style;
};

// A section's "Visible", trimmed, is the number 1 (a missing key or any other text: not).
// The display's section always counts.
bool fontSectionShown(const QString& iniPath, int group);
// The size list entry of a point size: the size minus 1, rounded half to even (9.75 and
// 10 give "10", 10.5 gives "11"), kept within the list.
int fontSizeIndex(double points);
// The cmbSpace entry of a tape width, kept within the list likewise.
int tapeWidthIndex(int width);
// The changed font keys of a section, in the order FontSize, FontBold, FontItalic,
// FontStrikethru, FontUnderline.
QList<IniValue> fontKeyValues(int group, const FontChange& change);
// "Space" of "ListBox": the width with one blank before its digits.
IniValue tapeWidthValue(int width);

} // namespace options
