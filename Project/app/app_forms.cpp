/*
 * Opens, shows, hides and destroys the program's windows when one of them asks for another. The
 * windows are held by QPointer, which turns null when its window is destroyed, so a null means the
 * window is absent. cashForm, optionsForm and previewForm build their window on first use and hand
 * out the same one until it is destroyed. Requests to the calculator do nothing while there is
 * none.
 */
#include "app/app_forms.h"

#include "app/app_context.h"
#include "app/language.h"
#include "app/options_link.h"
#include "calculator/calc.h"
#include "calculator/calc_context.h"
#include "calculator/key_table.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "options/options.h"
#include "skin/scins.h"
#include "skin/skin_ini.h"

#include <QTimer>
#include <QWidget>

AppForms::~AppForms() {
    destroyWindows();
}

void AppForms::destroyWindows() {
    // The skin chooser destroys itself when it closes; one still open goes without its
    // closing step, which would show the calculator again.
    QWidget* windows[] = {scins.data(), preview.data(), options.data(), cash.data()};
    // Windows that were never opened are null here, which delete accepts.
    for (QWidget* w : windows)
        delete w;
}

QWidget* AppForms::calcWindow() {
    return calc;
}

void AppForms::calcCreated(QWidget& window) {
    calc = qobject_cast<Calc*>(&window);
}

void AppForms::showCalculator() {
    if (calc) calc->showFromOtherWindow();
}

void AppForms::stopCalcTimers() {
    if (calc) calc->stopTimers();
}

void AppForms::openSkinChooser() {
    if (scins) {
        scins->raise();
        scins->activateWindow();
        return;
    }
    scins = new Scins(ctx_, scinsHub_);
    scins->Form_Load();
}

QWidget& AppForms::cashWindow() {
    return cashForm(ctx_);
}

QWidget* AppForms::createdCash() {
    return cash;
}

void AppForms::selectCashCurrency(int index) {
    cashForm(ctx_).selectCurrency(index);
}

void AppForms::openOptionsFromCalc() {
    if (calc) calc->hide();
    // Set without a test, unlike in CashLinks::openOptionsFromCash, because the request comes from
    // the calculator itself.
    ctx_.flags.CalcWasShown = true;
    if (ctx_.flags.CashShown && cash) cash->hide();
    if (calc) calc->stopTimers();
    optionsForm(ctx_).show();
}

void AppForms::restartCalcTimers(bool withWindow) {
    if (!calc) return;
    if (withWindow) {
        calc->tmrOffAllEffect()->start();
        calc->tmrAnim()->start();
    }
    // The hot-key timer follows the setting alone, whether or not the two timers above restart.
    if (ctx_.settings.HotKeyLock != 0) calc->tmrHotKey()->start();
}

void AppForms::cashShownAgain() {
    if (cash) cash->show();
    if (calc) calc->key(KeyId::PicCash)->showState(3);
}

void AppForms::setLanguage() {
    ::setLanguage(ctx_);
}

// An absent cash window gives an empty list and is not created for the question.
QList<IniValue> AppForms::cashIniValues() {
    return cash ? cash->stateIniValues() : QList<IniValue>();
}

void AppForms::closeOtherWindows() {
    // The cash window's state is written already; with the calculator hidden its closing
    // asks the calculator to close again, which finds it closing and does nothing.
    if (cash) cash->closeStateWritten();
    delete options.data();
    if (preview) delete preview.data();
    delete scins.data();
}

CCash& cashForm(AppContext& ctx) {
    if (!ctx.forms.cash) ctx.forms.cash = new CCash(ctx, ctx.forms.cashLinks);
    return *ctx.forms.cash;
}

Options& optionsForm(AppContext& ctx) {
    // Form_Load runs once for each dialog, after the pointer is set, so a nested call during the
    // load gets this same dialog.
    if (!ctx.forms.options) {
        ctx.forms.options = new Options(ctx, std::make_unique<OptionsLink>(ctx));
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
