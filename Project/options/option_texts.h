#pragma once
// The settings dialog's texts in English and Russian, as data: one row per control and
// property, written exactly as the dialog shows them (trailing blanks and "&" access keys
// included). A tab's rows name the tab strip and the tab's page. The dialog's other texts
// read the same in both languages and are set where the pages are built.
#include "core/texts.h"
#include "options/option_controls.h"

#include <QString>
#include <span>

namespace options {

struct TextRow {
    OptionsId control;     // the window (WindowCaption), the tab strip or a control
    TextProperty property; // WindowCaption, Caption or ToolTip
    const char* english;   // UTF-8
    const char* russian;   // UTF-8
    Page tab = NoPage;     // with the tab strip: the page whose tab it is
};

std::span<const TextRow> optionsTexts();

// The text of a row for a language (0 English, anything else Russian).
QString rowText(const TextRow& row, int language);

// The not-fixed entry of the decimal places list.
QString floatItemText(int language);

} // namespace options
