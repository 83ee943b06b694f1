#pragma once
// The cash window's fixed texts in English and Russian, as data (rows by control id): the
// window caption, the tabs of TS, the toolbar buttons' tool tips, the Calendar page's
// captions and the date menus. The row labels of the three denomination tables and the cash
// key's tool tips are functions beside them.
#include "cash/cash_controls.h"

#include <QString>
#include <span>

namespace cash {

std::span<const ControlText<CashId>> cashTexts();

// lbl1 to lbl12: "$ 100" ... "1 cent", "50 pounds" ... "1 penny", "1 000 руб." ... "1 коп.".
std::span<const char* const> dollarLabels();
std::span<const char* const> poundLabels();
std::span<const char* const> roubleLabels();

// The calculator's cash key as the language step writes it (by CashShown).
QString cashKeyLanguageTip(int language, bool cashShown);

} // namespace cash
