// The cash window's and the preview's texts (their tables come with those windows);
// for now each step makes sure its window exists, as the language step relies on.
#include "cash/ccash.h"
#include "cash/preview.h"
#include "core/app_context.h"
#include "core/language.h"

void englishCash(AppContext& ctx) {
    cashForm(ctx);
    englishPreview(ctx);
}

void russianCash(AppContext& ctx) {
    cashForm(ctx);
    russianPreview(ctx);
}

void englishPreview(AppContext& ctx) {
    previewForm(ctx);
}
void russianPreview(AppContext& ctx) {
    previewForm(ctx);
}

void cashDollarLabels(AppContext& ctx) {
    cashForm(ctx);
}
void cashPoundLabels(AppContext& ctx) {
    cashForm(ctx);
}
