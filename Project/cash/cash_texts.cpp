// The cash window's and the preview's texts; their tables come with those windows' pages.
#include "cash/cash_texts.h"

#include "cash/ccash.h"
#include "cash/preview.h"

void englishCash(CCash&) {}
void russianCash(CCash&) {}
void englishPreview(Preview& preview) {
    preview.writeTexts(0);
}
void russianPreview(Preview& preview) {
    preview.writeTexts(1);
}
void cashDollarLabels(CCash&) {}
void cashPoundLabels(CCash&) {}
