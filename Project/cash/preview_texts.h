#pragma once
// The print preview's fixed texts in English and Russian, as data (rows by control id), and
// the message shown when printing fails.
#include "cash/preview_controls.h"

#include <QString>
#include <span>

namespace cash {

// The window caption and the captions of cmdPrint and cmdClose.
std::span<const ControlText<PreviewId>> previewTexts();

// The critical box after a failed print (0 English, anything else Russian).
QString printerErrorText(int language);
QString printerErrorTitle(int language);

} // namespace cash
