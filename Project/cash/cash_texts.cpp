// The language step's part for the cash window and the preview: the fixed texts of the
// table in cash_text_rows.cpp, the denomination labels and the calculator's cash key.
#include "calculator/calc.h"
#include "cash/cash_text_rows.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "core/app_context.h"
#include "core/language.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>

namespace {

void writeLabels(CCash& cash, std::span<const char* const> labels) {
    for (int row = 1; row <= cash::kRows; ++row)
        cash.setRowLabel(row, QString::fromUtf8(labels[row - 1]));
}

void writeCashKeyTip(AppContext& ctx, int language) {
    if (Calc* calc = ctx.forms.calc)
        calc->setCashKeyTip(cash::cashKeyLanguageTip(language, ctx.flags.CashShown));
}

} // namespace

void CCash::writeTexts(int language) {
    for (const TextRow& row : cash::cashTexts()) {
        const QString text = rowText(row, language);
        const QLatin1String name(row.control);
        if (name.startsWith(QLatin1String("TS("))) {
            const int tab = QStringView(QString(name)).sliced(3, 1).toInt() - 1;
            TS->setTabText(tab, text);
        } else if (name.startsWith(QLatin1String("Toolbar("))) {
            const QByteArray key = QByteArray(row.control).sliced(8).chopped(1);
            if (QAction* a = toolButton(key.constData())) a->setToolTip(text);
        } else if (name == QLatin1String("CCash")) {
            setWindowTitle(text);
        } else {
            // The Calendar page's controls and menus, by their names.
            writeTextRow(findChild<QObject*>(QString(name)), row.property, text);
        }
    }
}

void englishCash(AppContext& ctx) {
    CCash& cash = cashForm(ctx);
    cash.showCurrencyList(true);
    if (ctx.settings.CashInDollars)
        cashDollarLabels(ctx);
    else
        cashPoundLabels(ctx);
    cash.writeTexts(0);
    writeCashKeyTip(ctx, 0);
    englishPreview(ctx);
}

void russianCash(AppContext& ctx) {
    CCash& cash = cashForm(ctx);
    writeLabels(cash, cash::roubleLabels());
    cash.writeTexts(1);
    writeCashKeyTip(ctx, 1);
    cash.showCurrencyList(false);
    russianPreview(ctx);
}

void englishPreview(AppContext& ctx) {
    previewForm(ctx);
}
void russianPreview(AppContext& ctx) {
    previewForm(ctx);
}

void cashDollarLabels(AppContext& ctx) {
    writeLabels(cashForm(ctx), cash::dollarLabels());
}
void cashPoundLabels(AppContext& ctx) {
    writeLabels(cashForm(ctx), cash::poundLabels());
}
