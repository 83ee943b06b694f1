/*
 * Creates windows on first request, keeps them in ctx.forms, and hides or shows them around the
 * settings dialog. The record holds QPointers, so a window deleted elsewhere reads as null and the
 * next request builds a new one.
 */
#include "core/app_forms.h"

#include "calculator/calc.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "core/app_context.h"
#include "options/options.h"

#include <QTimer>
#include <QWidget>

AppForms::~AppForms() {
    destroyWindows();
}

void AppForms::destroyWindows() {
    // The skin chooser destroys itself when it closes.
    QWidget* windows[] = {preview.data(), options.data(), cash.data()};
    // The QPointers clear themselves, so a second call in a row deletes only nulls.
    for (QWidget* w : windows)
        delete w;
}

CCash& cashForm(AppContext& ctx) {
    if (!ctx.forms.cash) ctx.forms.cash = new CCash(ctx);
    return *ctx.forms.cash;
}

Options& optionsForm(AppContext& ctx) {
    if (!ctx.forms.options) {
        ctx.forms.options = new Options(ctx);
        // Runs after the pointer is stored, so a request for this form during loading gets the
        // same instance.
        ctx.forms.options->Form_Load();
    }
    return *ctx.forms.options;
}

Preview& previewForm(AppContext& ctx) {
    if (!ctx.forms.preview) {
        ctx.forms.preview = new Preview(ctx);
        ctx.forms.preview->Form_Load();
    }
    return *ctx.forms.preview;
}

namespace {

// Hiding a window does not stop its timers; they would go on firing behind the settings dialog.
void stopCalcTimers(Calc& calc) {
    calc.tmrOffAllEffect->stop();
    calc.tmrAnim->stop();
    calc.tmrHotKey->stop();
}

} // namespace

void openOptionsFromCalc(AppContext& ctx) {
    Calc* calc = ctx.forms.calc;
    if (calc) calc->hide();
    ctx.flags.CalcWasShown = true;
    if (ctx.flags.CashShown && ctx.forms.cash) ctx.forms.cash->hide();
    if (calc) stopCalcTimers(*calc);
    optionsForm(ctx).show();
}

void openOptionsFromCash(AppContext& ctx) {
    Calc* calc = ctx.forms.calc;
    ctx.flags.CashShown = true;
    // A minimized calculator counts as visible.
    ctx.flags.CalcWasShown = calc && calc->isVisible();
    // Hidden only after its visibility was recorded, or CalcWasShown would come out false every
    // time.
    if (calc) calc->hide();
    if (ctx.forms.cash) ctx.forms.cash->hide();
    if (calc) stopCalcTimers(*calc);
    optionsForm(ctx).show();
}
