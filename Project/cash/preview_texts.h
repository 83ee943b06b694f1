#pragma once
// The print preview's fixed texts in English and Russian, as data (the rows of core/texts.h),
// and the message shown when printing fails.
#include "core/texts.h"

#include <QString>
#include <span>

namespace cash {

// The window caption and the captions of cmdPrint and cmdClose.
std::span<const TextRow> previewTexts();

// The critical box after a failed print (0 English, anything else Russian).
QString printerErrorText(int language);
QString printerErrorTitle(int language);

} // namespace cash
