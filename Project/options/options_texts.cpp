// The language step of the settings dialog: the window's own texts, then each page's (its
// rows of the text table and what else of the page follows the language).
#include "options/options_texts.h"

#include "options/options.h"
#include "options/options_page.h"

void Options::applyLanguageTexts(int language) {
    controls_.writeTexts(options::NoPage, language);
    for (OptionsPage* page : pages_)
        page->applyTexts(language);
}

void englishOptions(Options& options) {
    options.applyLanguageTexts(0);
}

void russianOptions(Options& options) {
    options.applyLanguageTexts(1);
}
