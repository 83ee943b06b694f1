/*
 * Puts the program's texts into one of two languages and picks the matching help file. setLanguage
 * branches on UiLanguage and runs one writer per window; the calculator's walks the rows of
 * calcTexts, finds each control by name in a static table and hands it to writeTextRow, which
 * picks the setter by property and actual Qt type. Tool tips that need more than a table row are
 * set after the rows. No language is remembered here between calls, so a change of language needs
 * another full run.
 */
#include "core/language.h"

#include "calculator/calc.h"
#include "core/app_context.h"
#include "core/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {

// The getter runs at each lookup, so a row yields the pointer the window holds at that moment; the
// table itself is built without needing a window.
struct Control {
    const char* name;
    QObject* (*get)(Calc&);
};

// clang-format off
#define CALC_CONTROL(n) {#n, [](Calc& c) -> QObject* { return c.n; }}
// clang-format on
const Control kCalcControls[] = {
    {"Calc", [](Calc& c) -> QObject* { return &c; }},
    CALC_CONTROL(mnuHelp),
    CALC_CONTROL(mnuScins),
    CALC_CONTROL(mnuOption),
    CALC_CONTROL(mnuTools),
    CALC_CONTROL(mnuRestore),
    CALC_CONTROL(mnuMinimized),
    CALC_CONTROL(mnuClose),
    CALC_CONTROL(mnuCopy),
    CALC_CONTROL(mnuCopyText),
    CALC_CONTROL(mnuCopyVemt),
    CALC_CONTROL(mnuPast),
    CALC_CONTROL(mnuMemoClear),
    CALC_CONTROL(mnuMemoRegistr),
    CALC_CONTROL(mnuMemoOperation),
    CALC_CONTROL(mnuMemoTakeNumber),
    CALC_CONTROL(mnuMemoCopyAsNumber),
    CALC_CONTROL(mnuMemoCopyAsCurrency),
    CALC_CONTROL(mnuMemoCopyAsText),
    CALC_CONTROL(mnuListPast),
    CALC_CONTROL(mnuListCopy),
    CALC_CONTROL(mnuListCopyText),
    CALC_CONTROL(mnuListCopyVemt),
    CALC_CONTROL(mnuListRep),
    CALC_CONTROL(mnuListClear),
    CALC_CONTROL(mnuListMemoOperation),
    CALC_CONTROL(mnuFloat),
    CALC_CONTROL(ClearList),
    CALC_CONTROL(PicRep),
    CALC_CONTROL(picMinim),
    CALC_CONTROL(picExit),
    CALC_CONTROL(picUndo),
    CALC_CONTROL(picRedo),
    CALC_CONTROL(PicKzn),
    CALC_CONTROL(Kud),
    CALC_CONTROL(Kpr),
    CALC_CONTROL(kc),
    CALC_CONTROL(kce),
    CALC_CONTROL(Ksqr),
    CALC_CONTROL(Kx2),
    CALC_CONTROL(K1x),
    CALC_CONTROL(ListBox),
};
#undef CALC_CONTROL

void writeCalcTable(AppContext& ctx, int language) {
    Calc* calc = ctx.forms.calc;
    if (!calc) return;
    for (const TextRow& row : calcTexts())
        writeTextRow(calcControl(*calc, row.control), row.property, rowText(row, language));
    if (calc->PicPlusMin) calc->PicPlusMin->setToolTip(plusMinusTip(language));
    // The tip is chosen from AlwaysOnTop as it stands at this moment; it does not follow later
    // changes by itself.
    if (calc->PicTop) calc->PicTop->setToolTip(alwaysOnTopTip(language, ctx.settings.AlwaysOnTop));
    if (calc->PicCl) {
        // The picture the key shows decides, not BigView.
        const QPixmap& shown = calc->PicCl->picture();
        // States 3 and 4 count as on. In any other state the shown picture is compared with
        // pictures 3 and 4 of the key's list: cacheKey matches pixmaps that share the same data,
        // not equal images loaded separately. A null pixmap is ruled out first, because all null
        // pixmaps have the key 0.
        bool on = calc->PicCl->shownState() == 3 || calc->PicCl->shownState() == 4;
        if (!on && !shown.isNull() && calc->PicCl->list()) {
            const qint64 key = shown.cacheKey();
            on = key == calc->PicCl->list()->pictureOr(3).cacheKey() ||
                 key == calc->PicCl->list()->pictureOr(4).cacheKey();
        }
        calc->PicCl->setToolTip(viewSizeTip(language, on));
    }
}

} // namespace

void writeTextRow(QObject* target, TextProperty property, const QString& text) {
    if (!target) return;
    switch (property) {
    case TextProperty::WindowCaption:
        if (auto* w = qobject_cast<QWidget*>(target)) w->setWindowTitle(text);
        break;
    case TextProperty::MenuCaption:
        // A QMenu is not a QAction, so both types are tried; an object of another type is left
        // alone.
        if (auto* a = qobject_cast<QAction*>(target))
            a->setText(text);
        else if (auto* m = qobject_cast<QMenu*>(target))
            m->setTitle(text);
        break;
    case TextProperty::ToolTip:
        if (auto* w = qobject_cast<QWidget*>(target))
            w->setToolTip(text);
        else if (auto* a = qobject_cast<QAction*>(target))
            a->setToolTip(text);
        break;
    case TextProperty::Caption:
        if (auto* l = qobject_cast<QLabel*>(target))
            l->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(target))
            g->setTitle(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(target))
            b->setText(text);
        break;
    }
}

// Names are compared exactly, case included; an unknown name gives nullptr, which writeTextRow
// ignores, so such a row has no effect.
QObject* calcControl(Calc& calc, const char* name) {
    for (const Control& c : kCalcControls)
        if (qstrcmp(c.name, name) == 0) return c.get(calc);
    return nullptr;
}

void englishCalc(AppContext& ctx) {
    writeCalcTable(ctx, 0);
}
void russianCalc(AppContext& ctx) {
    writeCalcTable(ctx, 1);
}

void setLanguage(AppContext& ctx) {
    const QString folder = ctx.programDir;
    switch (ctx.settings.UiLanguage) {
    case 0:
        englishOptions(ctx);
        englishCalc(ctx);
        englishCash(ctx);
        ctx.HelpFile = folder + QStringLiteral("/CalcEng.hlp");
        break;
    case 1:
        russianOptions(ctx);
        russianCalc(ctx);
        russianCash(ctx);
        ctx.HelpFile = folder + QStringLiteral("/CalcRus.hlp");
        break;
    default:
        break;
    }
}
