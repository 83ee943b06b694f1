// The language step of the settings dialog: its texts from the table, the words-prefix
// row's places, the enabling of the currency words page and the currency mask swap.
#include "options/options_texts.h"
#include "core/run_context.h"
#include "options/option_texts.h"
#include "options/options.h"
#include "options/options_widgets.h"
#include "platform/ui/tab_rows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>

namespace {

const QString kEnglishMask = QStringLiteral("#,###,###,###,##0.00");
const QString kRussianMask = QStringLiteral("#,###,###,###,##0 руб. 00 коп.");
const QString kEnglishPrefix = QStringLiteral("$ ");

void writeCaption(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
}

} // namespace

void Options::applyLanguageTexts(int language) {
    const bool english = language == 0;
    // The longer Russian caption of the check box gets the wider box.
    const platform::TwipsPlace box = platform::twipsOf(txtAddTextPrefix);
    platform::placeTwips(txtAddTextPrefix, english ? 1350 : 2050, box.top, english ? 3775 : 3075, box.height);
    const platform::TwipsPlace check = platform::twipsOf(chkTextPrefix);
    platform::placeTwips(chkTextPrefix, check.left, check.top, english ? options_ui::kPrefixCheckWidth : 1755,
                         check.height);

    for (const options::TextRow& row : options::optionsTexts()) {
        const QString text = options::rowText(row, language);
        const QLatin1String name(row.control);
        if (row.property == options::TextProperty::WindowCaption) {
            setWindowTitle(text);
        } else if (name.startsWith(QLatin1String("tab"))) {
            const int tab = std::atoi(row.control + 3) - 1;
            if (row.property == options::TextProperty::ToolTip)
                TabStrip->setTabToolTip(tab, text);
            else
                TabStrip->setTabText(tab, text);
        } else if (QWidget* w = control(row.control)) {
            if (row.property == options::TextProperty::ToolTip)
                w->setToolTip(text);
            else
                writeCaption(w, text);
        }
    }
    setMailCaption();

    enableCurrencyPage(english);

    // The currency mask pair follows the language while it holds the other one's default.
    if (english && txtPrefix->text().isEmpty() && txtMask->text() == kRussianMask) {
        txtMask->setText(kEnglishMask);
        txtPrefix->setText(kEnglishPrefix);
    } else if (!english && txtPrefix->text() == kEnglishPrefix && txtMask->text() == kEnglishMask) {
        txtMask->setText(kRussianMask);
        txtPrefix->setText(QString());
    }
}

void englishOptions(Options& options) {
    options.applyLanguageTexts(0);
}

void russianOptions(Options& options) {
    options.applyLanguageTexts(1);
}
