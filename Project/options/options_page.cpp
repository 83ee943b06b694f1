/*
 * Writes one page's own texts in the given language.
 */
#include "options/options_page.h"

#include "options/options_widgets.h"

void OptionsPage::applyTexts(int language) {
    controls_.writeTexts(page_, language);
}
