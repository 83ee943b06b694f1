#pragma once
// The cash window's fixed texts in English and Russian, as data (the rows of core/texts.h):
// the window caption, the tabs ("TS(1)", "TS(2)"), the toolbar buttons' tool tips (named
// "Toolbar(Key)"), the Calendar page's captions and the date menus. The row labels of the
// three denomination tables and the cash key's tool tips are functions beside them.
#include "core/texts.h"

#include <QString>
#include <span>

namespace cash {

std::span<const TextRow> cashTexts();

// lbl1 to lbl12: "$ 100" ... "1 cent", "50 pounds" ... "1 penny", "1 000 руб." ... "1 коп.".
std::span<const char* const> dollarLabels();
std::span<const char* const> poundLabels();
std::span<const char* const> roubleLabels();

// The calculator's cash key as the language step writes it (by CashShown).
QString cashKeyLanguageTip(int language, bool cashShown);

} // namespace cash
