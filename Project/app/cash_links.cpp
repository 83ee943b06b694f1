/*
 * Passes requests from the cash window to the calculator, the settings dialog and the preview. The
 * calculator may be absent, and then requests to it do nothing. The preview is created by the
 * methods that fill, clear or show it, but not by the one that closes it.
 */
#include "app/cash_links.h"

#include "app/app_context.h"
#include "calculator/calc.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "options/options.h"

CashLinks::Calculator CashLinks::calculator() {
    const Calc* calc = ctx_.forms.calc;
    if (!calc) return Calculator::Absent;
    return calc->isVisible() ? Calculator::Visible : Calculator::Hidden;
}

void CashLinks::cashHidden() {
    if (Calc* calc = ctx_.forms.calc) calc->cashKeyAtRest();
}

void CashLinks::setCashKeyTip(const QString& tip) {
    if (Calc* calc = ctx_.forms.calc) calc->setCashKeyTip(tip);
}

void CashLinks::showCalculator() {
    if (Calc* calc = ctx_.forms.calc) calc->showFromOtherWindow();
}

void CashLinks::takeCashTotal(double total) {
    Calc* calc = ctx_.forms.calc;
    // Without a calculator the total is dropped.
    if (!calc) return;
    calc->takeCashTotal(total);
    calc->showFromOtherWindow();
}

void CashLinks::openOptionsFromCash() {
    AppForms& forms = ctx_.forms;
    // Both flags are written before anything is hidden, since isVisible() would be false after
    // hide().
    ctx_.flags.CashShown = true;
    // A minimized calculator counts as visible.
    ctx_.flags.CalcWasShown = forms.calc && forms.calc->isVisible();
    if (forms.calc) forms.calc->hide();
    if (forms.cash) forms.cash->hide();
    if (forms.calc) forms.calc->stopTimers();
    optionsForm(ctx_).show();
}

void CashLinks::closePreview() {
    if (Preview* preview = ctx_.forms.preview) preview->close();
}

void CashLinks::closeCalculator() {
    if (Calc* calc = ctx_.forms.calc) calc->close();
}

void CashLinks::clearPreview() {
    // Creates the preview, still hidden, if there is none, so its lines can be prepared before it
    // is shown.
    previewForm(ctx_).clearLines();
}

void CashLinks::addPreviewLines(const QStringList& lines) {
    previewForm(ctx_).addLines(lines);
}

void CashLinks::showPreview() {
    Preview& p = previewForm(ctx_);
    p.show();
    p.raise();
    p.activateWindow();
}
