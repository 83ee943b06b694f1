#pragma once
// The calculator's fixed texts in English and Russian, as data: one row per control and
// property, written exactly as listed (trailing blanks and "&" access keys included).
// The state-dependent tool tips are functions, shared with the keys that change the state.
#include <QString>
#include <span>

// Caption: the text of a label, frame, button or tab.
enum class TextProperty { WindowCaption, MenuCaption, ToolTip, Caption };

struct TextRow {
    const char* control; // the control's name in the window
    TextProperty property;
    const char* english; // UTF-8
    const char* russian; // UTF-8
};

// Window caption, menu captions and fixed tool tips of Calc.
std::span<const TextRow> calcTexts();

// The text of a row for a language (0 English, anything else Russian).
QString rowText(const TextRow& row, int language);

// PicPlusMin: the stored text followed by a quotation mark, "+", a quotation mark and ")".
QString plusMinusTip(int language);
// PicTop: offers what the next click does; alwaysOnTop -1 means the window is on top.
QString alwaysOnTopTip(int language, int alwaysOnTop);
// PicCl: `switchedOn` when the key shows picture 3 or 4 of its list (the big view's look).
QString viewSizeTip(int language, bool switchedOn);
