#include "app/language.h"

#include "app/app_context.h"
#include "calculator/calc.h"
#include "cash/cash_texts.h"
#include "core/texts.h"
#include "options/options_texts.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace {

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
    CALC_CONTROL(ListBox),
};
#undef CALC_CONTROL

void writeRow(QObject* target, TextProperty property, const QString& text) {
    if (!target) return;
    switch (property) {
    case TextProperty::WindowCaption:
        if (auto* w = qobject_cast<QWidget*>(target)) w->setWindowTitle(text);
        break;
    case TextProperty::MenuCaption:
        if (auto* a = qobject_cast<QAction*>(target))
            a->setText(text);
        else if (auto* m = qobject_cast<QMenu*>(target))
            m->setTitle(text);
        break;
    case TextProperty::ToolTip:
        if (auto* w = qobject_cast<QWidget*>(target)) w->setToolTip(text);
        break;
    }
}

void writeCalcTable(AppContext& ctx, int language) {
    Calc* calc = ctx.forms.calc;
    if (!calc) return;
    for (const TextRow& row : calcTexts())
        writeRow(calcControl(*calc, row.control), row.property, rowText(row, language));
    calc->key(KeyId::PicPlusMin)->setToolTip(plusMinusTip(language));
    calc->key(KeyId::PicTop)->setToolTip(alwaysOnTopTip(language, ctx.settings.AlwaysOnTop));
    {
        // The picture the key shows decides, not BigView.
        const QPixmap& shown = calc->key(KeyId::PicCl)->picture();
        bool on = calc->key(KeyId::PicCl)->shownState() == 3 || calc->key(KeyId::PicCl)->shownState() == 4;
        if (!on && !shown.isNull() && calc->key(KeyId::PicCl)->list()) {
            const qint64 key = shown.cacheKey();
            on = key == calc->key(KeyId::PicCl)->list()->pictureOr(3).cacheKey() ||
                 key == calc->key(KeyId::PicCl)->list()->pictureOr(4).cacheKey();
        }
        calc->key(KeyId::PicCl)->setToolTip(viewSizeTip(language, on));
    }
}

} // namespace

QObject* calcControl(Calc& calc, const char* name) {
    for (const KeyRow& row : kKeyTable)
        if (qstrcmp(row.name, name) == 0) return calc.key(row.key);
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
        englishOptions(optionsForm(ctx));
        englishCalc(ctx);
        englishCash(cashForm(ctx));
        englishPreview(previewForm(ctx));
        ctx.HelpFile = folder + QStringLiteral("/CalcEng.hlp");
        break;
    case 1:
        russianOptions(optionsForm(ctx));
        russianCalc(ctx);
        russianCash(cashForm(ctx));
        russianPreview(previewForm(ctx));
        ctx.HelpFile = folder + QStringLiteral("/CalcRus.hlp");
        break;
    default:
        break;
    }
}
