#include "app/app_forms.h"

#include "app/app_context.h"
#include "app/language.h"
#include "calculator/calc.h"
#include "calculator/calc_context.h"
#include "calculator/key_table.h"
#include "calculator/lock_light.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "options/options.h"
#include "skin/scins.h"
#include "skin/skin_ini.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

AppForms::~AppForms() {
    destroyWindows();
}

void AppForms::destroyWindows() {
    // The skin chooser destroys itself when it closes; one still open goes without its
    // closing step, which would show the calculator again.
    QWidget* windows[] = {scins.data(), preview.data(), options.data(), cash.data()};
    for (QWidget* w : windows)
        delete w;
}

QWidget* AppForms::calcWindow() {
    return calc;
}

void AppForms::calcCreated(QWidget& window) {
    calc = qobject_cast<Calc*>(&window);
}

void AppForms::cashHidden() {
    if (calc) calc->cashKeyAtRest();
}

void AppForms::setCashKeyTip(const QString& tip) {
    if (calc) calc->setCashKeyTip(tip);
}

void AppForms::showCalculator() {
    if (calc) calc->showFromOtherWindow();
}

void AppForms::takeCashTotal(double total) {
    if (!calc) return;
    calc->takeCashTotal(total);
    calc->showFromOtherWindow();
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

QWidget& AppForms::optionsWindow() {
    return optionsForm(ctx_);
}

void AppForms::openOptionsFromCalc() {
    if (calc) calc->hide();
    ctx_.flags.CalcWasShown = true;
    if (ctx_.flags.CashShown && cash) cash->hide();
    if (calc) calc->stopTimers();
    optionsForm(ctx_).show();
}

void AppForms::openOptionsFromCash() {
    ctx_.flags.CashShown = true;
    // A minimized calculator counts as visible.
    ctx_.flags.CalcWasShown = calc && calc->isVisible();
    if (calc) calc->hide();
    if (cash) cash->hide();
    if (calc) calc->stopTimers();
    optionsForm(ctx_).show();
}

void AppForms::applyDecimalPlaces() {
    if (calc) calc->PicKzn_Clicked();
}

void AppForms::refreshCalcWords() {
    if (!calc) return;
    calc->UpdateTextVemt();
    calc->updateMemoTip();
}

void AppForms::lockKeyLight(bool calcShown) {
    applyLockKeyLight(ctx_, calcShown);
}

void AppForms::restartCalcTimers(bool withWindow) {
    if (!calc) return;
    if (withWindow) {
        calc->tmrOffAllEffect()->start();
        calc->tmrAnim()->start();
    }
    if (ctx_.settings.HotKeyLock != 0) calc->tmrHotKey()->start();
}

void AppForms::cashShownAgain() {
    if (cash) cash->show();
    if (calc) calc->key(KeyId::PicCash)->showState(3);
}

QWidget* AppForms::calcTextArea(int area) {
    if (!calc) return nullptr;
    switch (area) {
    case 0:
        return calc->panel();
    case 1:
        return calc->panelMemo();
    case 2:
        return calc->ListBox();
    case 3:
        return calc->text_vemt();
    default:
        return nullptr;
    }
}

QString AppForms::skinFolder() {
    return ctx_.skin.SkinPath;
}

QString AppForms::skinIniFile() {
    QString folder = ctx_.skin.SkinPath;
    folder.replace(u'\\', u'/');
    return folder.isEmpty() ? QString() : skin::skinIniPath(folder);
}

int AppForms::tapeWidth() {
    return ctx_.skin.TapeWidth;
}

void AppForms::setTapeWidth(int width) {
    ctx_.skin.TapeWidth = width;
    if (calc) calc->alignList();
}

QWidget* AppForms::createdPreview() {
    return preview;
}

void AppForms::clearPreview() {
    previewForm(ctx_).clearLines();
}

void AppForms::addPreviewLines(const QStringList& lines) {
    previewForm(ctx_).addLines(lines);
}

void AppForms::showPreview() {
    Preview& p = previewForm(ctx_);
    p.show();
    p.raise();
    p.activateWindow();
}

void AppForms::setLanguage() {
    ::setLanguage(ctx_);
}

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
    if (!ctx.forms.cash) ctx.forms.cash = new CCash(ctx);
    return *ctx.forms.cash;
}

Options& optionsForm(AppContext& ctx) {
    if (!ctx.forms.options) {
        ctx.forms.options = new Options(ctx);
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
