#pragma once
// The settings dialog's texts in English and Russian, as data: one row per control and
// property, written exactly as the dialog shows them (trailing blanks and "&" access keys
// included). Tabs are named "tab1" to "tab7". The dialog's other texts read the same in
// both languages and are set where the pages are built.
#include <QString>
#include <span>

namespace options {

enum class TextProperty { WindowCaption, Caption, ToolTip };

struct TextRow {
    const char* control;
    TextProperty property;
    const char* english; // UTF-8
    const char* russian; // UTF-8
};

std::span<const TextRow> optionsTexts();

// The text of a row for a language (0 English, anything else Russian).
QString rowText(const TextRow& row, int language);

// The not-fixed entry of the decimal places list.
QString floatItemText(int language);

} // namespace options
