// The language step's part for the cash window and the preview: the fixed texts of the
// table in cash_text_rows.cpp, the denomination labels and the calculator's cash key.
#include "cash/cash_texts.h"

#include "cash/cash_hub.h"
#include "cash/cash_text_rows.h"
#include "cash/ccash.h"
#include "cash/preview.h"
#include "core/run_context.h"
#include "core/text_writer.h"

#include <QAction>
#include <QComboBox>
#include <QTabBar>

namespace {

void writeLabels(CCash& cash, std::span<const char* const> labels) {
    for (int row = 1; row <= cash::kRows; ++row)
        cash.setRowLabel(row, QString::fromUtf8(labels[row - 1]));
}

} // namespace

void CCash::writeTexts(int language) {
    for (const TextRow& row : cash::cashTexts()) {
        const QString text = rowText(row, language);
        const QString name = QString::fromLatin1(row.control);
        if (name.startsWith(QLatin1String("TS("))) {
            TS->setTabText(QStringView(name).sliced(3, 1).toInt() - 1, text);
        } else if (name.startsWith(QLatin1String("Toolbar("))) {
            const QByteArray key = QByteArray(row.control).sliced(8).chopped(1);
            if (QAction* a = toolButton(key.constData())) a->setToolTip(text);
        } else if (name == QLatin1String("CCash")) {
            setWindowTitle(text);
        } else {
            // The Calendar page's controls and menus, by their names.
            writeTextRow(findChild<QObject*>(name), row.property, text);
        }
    }
    hub_.setCashKeyTip(cash::cashKeyLanguageTip(language, ctx_.flags.CashShown));
}

void CCash::showCurrencyList(bool shown) {
    cmbCashCurrency->setVisible(shown);
}

void CCash::englishCash() {
    showCurrencyList(true);
    if (ctx_.settings.CashInDollars)
        cashDollarLabels();
    else
        cashPoundLabels();
    writeTexts(0);
}

void CCash::russianCash() {
    writeLabels(*this, cash::roubleLabels());
    writeTexts(1);
    showCurrencyList(false);
}

void CCash::cashDollarLabels() {
    writeLabels(*this, cash::dollarLabels());
}

void CCash::cashPoundLabels() {
    writeLabels(*this, cash::poundLabels());
}

void englishCash(CCash& cash) {
    cash.englishCash();
}
void russianCash(CCash& cash) {
    cash.russianCash();
}
void englishPreview(Preview& preview) {
    preview.writeTexts(0);
}
void russianPreview(Preview& preview) {
    preview.writeTexts(1);
}
void cashDollarLabels(CCash& cash) {
    cash.cashDollarLabels();
}
void cashPoundLabels(CCash& cash) {
    cash.cashPoundLabels();
}
