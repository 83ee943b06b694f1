// The language step's part for the cash window and the preview: the fixed texts of the
// tables in cash_text_rows.cpp and preview_texts.cpp, the denomination labels and the
// calculator's cash key.
#include "cash/cash_texts.h"

#include "cash/cash_hub.h"
#include "cash/cash_text_rows.h"
#include "cash/ccash.h"
#include "cash/count_page.h"
#include "cash/preview.h"
#include "core/run_context.h"

void CCash::writeTexts(int language) {
    for (const auto& row : cash::cashTexts())
        controls_.write(row, language);
    hub_.setCashKeyTip(cash::cashKeyLanguageTip(language, ctx_.flags.CashShown));
}

void CCash::englishCash() {
    count_->showCurrencyList(true);
    if (ctx_.settings.CashInDollars)
        cashDollarLabels();
    else
        cashPoundLabels();
    writeTexts(0);
}

void CCash::russianCash() {
    count_->setRowLabels(cash::roubleLabels());
    writeTexts(1);
    count_->showCurrencyList(false);
}

void CCash::cashDollarLabels() {
    count_->setRowLabels(cash::dollarLabels());
}

void CCash::cashPoundLabels() {
    count_->setRowLabels(cash::poundLabels());
}

void englishCash(CCash& cash) {
    cash.englishCash();
}
void russianCash(CCash& cash) {
    cash.russianCash();
}
void englishPreview(Preview& preview) {
    preview.writeTexts(0);
}
void russianPreview(Preview& preview) {
    preview.writeTexts(1);
}
void cashDollarLabels(CCash& cash) {
    cash.cashDollarLabels();
}
void cashPoundLabels(CCash& cash) {
    cash.cashPoundLabels();
}
