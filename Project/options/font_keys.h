#pragma once
// The Font Size page's side of the active skin's skin.ini, without widgets: which of the
// four text areas' sections count as visible, the list entry of a font size, and the
// keys the page writes (sizes as digits, styles "0"/"1", the tape width as " digits").
#include <QString>
#include <array>

namespace options {

// The four groups of the page, top to bottom, with their skin.ini sections.
enum FontGroup : int { DisplayGroup = 0, MemoryDisplayGroup, ListBoxGroup, TextDisplayGroup };
inline constexpr int kFontGroups = 4;
const char* fontSection(int group); // "Display", "DisplayMemo", "ListBox", "Label"

inline constexpr int kFontSizeMax = 60;  // the size lists hold "1" to "60"
inline constexpr int kTapeWidthMax = 40; // cmbSpace holds "1" to "40"

struct FontChoice {
    int size = 8; // points, 1 to 60
    bool bold = false, italic = false, strikethru = false, underline = false;
    bool keepSize = false; // leave "FontSize" as the file has it
};

// A section's "Visible", trimmed, is the number 1 (a missing key or any other text: not).
// The display's section always counts.
bool fontSectionShown(const QString& iniPath, int group);
// The size list entry of a point size: the size rounded half to even, minus 1, kept
// within the list; `outside` tells whether it had to be kept.
int fontSizeIndex(double points, bool* outside = nullptr);
// The cmbSpace entry of a tape width, kept within the list likewise.
int tapeWidthIndex(int width, bool* outside = nullptr);
// The five font keys of a section, in the order FontSize, FontBold, FontItalic,
// FontStrikethru, FontUnderline.
void writeFontKeys(const QString& iniPath, int group, const FontChoice& font);
// "Space" of "ListBox": the width with one blank before its digits.
void writeTapeWidth(const QString& iniPath, int width);

} // namespace options
