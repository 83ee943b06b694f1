/*
 * Puts captions and tool tips on the calculator's controls, finding each by the name in its table
 * row, and carries the language choice on to the other windows. setLanguage picks one branch by
 * UiLanguage, and both calculator functions end in writeCalcTable with only the language index
 * differing. Tips that depend on a setting or on a shown picture are worked out after the table is
 * written.
 */
#include "app/language.h"

#include "app/app_context.h"
#include "calculator/calc.h"
#include "cash/cash_texts.h"
#include "core/text_writer.h"
#include "core/texts.h"
#include "options/options_texts.h"

#include <QAction>
#include <QListView>
#include <QMenu>

namespace {

void writeCalcTable(AppContext& ctx, int language) {
    Calc* calc = ctx.forms.calc;
    if (!calc) return;
    for (const TextRow& row : calcTexts())
        writeTextRow(calcControl(*calc, row.control), row.property, rowText(row, language));
    calc->key(KeyId::PicPlusMin)->setToolTip(plusMinusTip(language));
    calc->key(KeyId::PicTop)->setToolTip(alwaysOnTopTip(language, ctx.settings.AlwaysOnTop));
    {
        // The picture the key shows decides, not BigView.
        const QPixmap& shown = calc->key(KeyId::PicCl)->picture();
        bool on = calc->key(KeyId::PicCl)->shownState() == 3 || calc->key(KeyId::PicCl)->shownState() == 4;
        // Covers a key that shows picture 3 or 4 while its state says otherwise: copies of one
        // pixmap share a cache key, so equal keys mean the same picture. A null picture is left
        // out because its key would equal that of any other null pixmap.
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
    return calc.control(QLatin1StringView(name));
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
