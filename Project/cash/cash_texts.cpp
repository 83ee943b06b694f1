// The cash window's and the preview's texts; their tables come with those windows' pages.
#include "cash/cash_texts.h"

#include "cash/ccash.h"
#include "cash/preview.h"

void englishCash(CCash&) {}
void russianCash(CCash&) {}
void englishPreview(Preview&) {}
void russianPreview(Preview&) {}
void cashDollarLabels(CCash&) {}
void cashPoundLabels(CCash&) {}
