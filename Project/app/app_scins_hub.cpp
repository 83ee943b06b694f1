/*
 * Dresses the calculator in a chosen skin and brings the windows back afterwards. The look is
 * applied to the calculator directly, while timers and showing go through WindowHub.
 */
#include "app/app_scins_hub.h"

#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/key_table.h"
#include "skin/default_skin.h"
#include "skin/skin_loader.h"

QString AppScinsHub::skinInUse() {
    return ctx_.skin.SkinPath;
}

void AppScinsHub::stopCalcTimers() {
    ctx_.windows->stopCalcTimers();
}

void AppScinsHub::applyLook(const QString& folder) {
    Calc* calc = ctx_.forms.calc;
    if (!calc) return;
    clearSkin(*calc);
    // An empty folder means the built-in look; either way the old skin is cleared first.
    if (folder.isEmpty()) {
        defaultSkin1(*calc);
        defaultSkin2(*calc);
    } else {
        ctx_.skin.SkinPath = folder;
        loadSkinStages(*calc, folder);
    }
    calc->transpar();
    ctx_.keys.KeyEffectId = key_refresh::AfterSkinChooser;
    calc->offAllPicturesEffect();
}

void AppScinsHub::showWindowsAgain() {
    // AppForms overrides these methods privately, so they are called through the base.
    WindowHub& windows = *ctx_.windows;
    windows.restartCalcTimers(true);
    windows.showCalculator();
    if (ctx_.flags.CashShown) windows.cashShownAgain();
}
