/*
 * Carries out what the settings dialog asks of the rest of the program, through the calculator,
 * the window hub and the context. The calculator pointer is read afresh on each call that needs
 * it, and while it is null such a call changes nothing on the window or gives an empty answer.
 * Skin values live in the context, so they can be read and set without a calculator.
 */
#include "app/options_link.h"

#include "app/app_context.h"
#include "app/language.h"
#include "calculator/calc.h"
#include "calculator/lock_light.h"
#include "core/window_hub.h"
#include "skin/skin_ini.h"

#include <QLabel>
#include <QListView>

void OptionsLink::applyDecimalPlaces() {
    if (Calc* calc = ctx_.forms.calc) calc->PicKzn_Clicked();
}

void OptionsLink::refreshCalcWords() {
    Calc* calc = ctx_.forms.calc;
    if (!calc) return;
    calc->UpdateTextVemt();
    calc->updateMemoTip();
}

void OptionsLink::lockKeyLight(bool calcShown) {
    applyLockKeyLight(ctx_, calcShown);
}

// The calculator's timers and the cash window's return are the skin chooser's too.
void OptionsLink::restartCalcTimers(bool withWindow) {
    ctx_.windows->restartCalcTimers(withWindow);
}

void OptionsLink::cashShownAgain() {
    ctx_.windows->cashShownAgain();
}

void OptionsLink::showCalcWindow() {
    if (Calc* calc = ctx_.forms.calc) calc->show();
}

// The leading :: reaches the free function; without it the name would find this member, which
// takes no argument.
void OptionsLink::setLanguage() {
    ::setLanguage(ctx_);
}

QWidget* OptionsLink::textArea(options::CalcTextArea area) {
    Calc* calc = ctx_.forms.calc;
    if (!calc) return nullptr;
    switch (area) {
    case options::CalcTextArea::panel:
        return calc->panel();
    case options::CalcTextArea::panelMemo:
        return calc->panelMemo();
    case options::CalcTextArea::ListBox:
        return calc->ListBox();
    case options::CalcTextArea::text_vemt:
        return calc->text_vemt();
    }
    return nullptr;
}

std::optional<QFont> OptionsLink::calcFont(options::CalcTextArea area) {
    if (QWidget* w = textArea(area)) return w->font();
    return std::nullopt;
}

void OptionsLink::setCalcFont(options::CalcTextArea area, const QFont& font) {
    if (QWidget* w = textArea(area)) w->setFont(font);
}

QString OptionsLink::skinFolder() {
    return ctx_.skin.SkinPath;
}

QString OptionsLink::skinIniFile() {
    // A copy, so SkinPath keeps its own separators: skins\blue is looked up as skins/blue. An
    // empty path gives an empty result, not a file name built on nothing.
    QString folder = ctx_.skin.SkinPath;
    folder.replace(u'\\', u'/');
    return folder.isEmpty() ? QString() : skin::skinIniPath(folder);
}

int OptionsLink::tapeWidth() {
    return ctx_.skin.TapeWidth;
}

void OptionsLink::setTapeWidth(int width) {
    // Stored even without a calculator, whose constructor later passes it to the engine; an
    // existing one realigns its tape at once.
    ctx_.skin.TapeWidth = width;
    if (Calc* calc = ctx_.forms.calc) calc->alignList();
}
