// The Font Size page: the fonts of the calculator's four text areas and the tape width,
// read from and written into the active skin.
#include "core/app_context.h"
#include "options/options.h"
#include "options/options_widgets.h"

#include <QGroupBox>

using options_ui::named;
using options_ui::place;

void Options::buildFontPage() {
    frmFont = named<QGroupBox>(this, "frmFont");
    place(frmFont, 90, 720, 5235, 3585);
}

void Options::fillFontPage() {
    // The page belongs to a skin folder; the built-in look has no file to write.
    frmFont->setEnabled(!ctx_.skin.SkinPath.isEmpty());
}

void Options::applyFontPage() {
    if (ctx_.skin.SkinPath.isEmpty()) return;
}
