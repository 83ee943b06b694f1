// The Format page: the number and currency masks with their live examples and the mask
// check, and the rounding of amounts in words with its example.
#include "options/options_format.h"

#include "core/run_context.h"
#include "options/options_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using Id = OptionsId;

namespace {

constexpr int kPrefixMax = 128;

const QString kEnglishMask = QStringLiteral("#,###,###,###,##0.00");
const QString kRussianMask = QStringLiteral("#,###,###,###,##0 руб. 00 коп.");
const QString kEnglishPrefix = QStringLiteral("$ ");

// A mask example shows whole: sized to its text, from its left edge.
void showExample(QLabel* example, const QString& text) {
    example->setText(text);
    example->resize(example->sizeHint().width(), example->height());
}

// One mask frame: system-format option, mask option, prefix box, mask box, example.
void dressMaskFrame(QRadioButton* system, QLineEdit* prefix, QLineEdit* mask, QLabel* caption,
                    QLabel* example) {
    system->setChecked(true);
    prefix->setMaxLength(kPrefixMax);
    prefix->setToolTip(QStringLiteral("Prefix"));
    mask->setToolTip(QStringLiteral("Format"));
    for (QLineEdit* box : {prefix, mask}) {
        box->setAlignment(Qt::AlignRight);
        options_ui::selectAllOnFocus(box);
    }
    options_ui::makeExampleCaption(caption);
    options_ui::makeExampleText(example);
    example->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

FormatPage::FormatPage(RunContext& ctx, const OptionsControls& controls)
    : OptionsPage(controls, options::FormatPage), ctx_(ctx), opb11(controls.get<QRadioButton>(Id::opb11)),
      opb12(controls.get<QRadioButton>(Id::opb12)), opb21(controls.get<QRadioButton>(Id::opb21)),
      opb22(controls.get<QRadioButton>(Id::opb22)), txtPrefix1(controls.get<QLineEdit>(Id::txtPrefix1)),
      txtMask1(controls.get<QLineEdit>(Id::txtMask1)), txtPrefix(controls.get<QLineEdit>(Id::txtPrefix)),
      txtMask(controls.get<QLineEdit>(Id::txtMask)), lblPrimer1(controls.get<QLabel>(Id::lblPrimer1)),
      lblPrimer2(controls.get<QLabel>(Id::lblPrimer2)),
      ckbTextRound(controls.get<QCheckBox>(Id::ckbTextRound)),
      lblNumberTextRound(controls.get<QLabel>(Id::lblNumberTextRound)),
      lblTextRoundVemt(controls.get<QLabel>(Id::lblTextRoundVemt)) {
    dressMaskFrame(opb11, txtPrefix1, txtMask1, controls.get<QLabel>(Id::lbl10), lblPrimer1);
    txtMask1->setText(QStringLiteral("#,###,###,###,##0.00#"));
    dressMaskFrame(opb21, txtPrefix, txtMask, controls.get<QLabel>(Id::lbl20), lblPrimer2);
    options_ui::makeExampleCaption(controls.get<QLabel>(Id::lblTextRound));
    options_ui::makeExampleText(lblTextRoundVemt);
    lblTextRoundVemt->setWordWrap(true);

    connect(opb11, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opb11_Click();
    });
    connect(opb12, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opb12_Click();
    });
    connect(opb21, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opb21_Click();
    });
    connect(opb22, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opb22_Click();
    });
    connect(txtMask1, &QLineEdit::textChanged, this, [this] { txtMask1_Change(); });
    connect(txtPrefix1, &QLineEdit::textChanged, this, [this] { showNumberMaskExample(); });
    connect(txtMask, &QLineEdit::textChanged, this, [this] { txtMask_Change(); });
    connect(txtPrefix, &QLineEdit::textChanged, this, [this] { showCurrencyMaskExample(); });
    connect(ckbTextRound, &QCheckBox::toggled, this, [this] { showRoundExample(); });
}

void FormatPage::opb11_Click() {
    setBoxEnabled(txtMask1, false);
    setBoxEnabled(txtPrefix1, false);
    showExample(lblPrimer1, options::systemNumberExample());
}

void FormatPage::opb12_Click() {
    setBoxEnabled(txtMask1, true);
    setBoxEnabled(txtPrefix1, true);
    showNumberMaskExample();
}

void FormatPage::opb21_Click() {
    setBoxEnabled(txtMask, false);
    setBoxEnabled(txtPrefix, false);
    showExample(lblPrimer2, options::systemCurrencyExample());
}

void FormatPage::opb22_Click() {
    setBoxEnabled(txtMask, true);
    setBoxEnabled(txtPrefix, true);
    showCurrencyMaskExample();
}

void FormatPage::showNumberMaskExample() {
    showExample(lblPrimer1,
                options::maskExample(txtPrefix1->text(), txtMask1->text()).value_or(txtPrefix1->text()));
}

void FormatPage::showCurrencyMaskExample() {
    showExample(lblPrimer2,
                options::maskExample(txtPrefix->text(), txtMask->text()).value_or(txtPrefix->text()));
}

void FormatPage::runMaskCheck(QLineEdit* box, options::MaskCheck& check, const QString& prefix,
                              QLabel* example) {
    const options::MaskCheck::Outcome out = check.check(prefix, box->text());
    if (!out.putBack) {
        showExample(example, out.example);
        return;
    }
    // Putting the mask back is a change of the box too; that check formats by construction.
    box->setText(*out.putBack);
    showExample(example, options::maskExample(prefix, box->text()).value_or(prefix));
}

void FormatPage::txtMask1_Change() {
    runMaskCheck(txtMask1, numberMaskCheck_, txtPrefix1->text(), lblPrimer1);
}

void FormatPage::txtMask_Change() {
    runMaskCheck(txtMask, currencyMaskCheck_, txtPrefix->text(), lblPrimer2);
}

void FormatPage::showRoundExample() {
    lblTextRoundVemt->setText(
        exampleWords(ctx_, controls_, options::roundExampleAmount(ckbTextRound->isChecked())));
}

void FormatPage::showRoundNumber() {
    lblNumberTextRound->setText(options::roundExampleNumber());
}

void FormatPage::fillCurrencyFrame() {
    if (opb21->isChecked()) {
        ctx_.settings.CurrencySystemFormat = QStringLiteral("True");
        opb21_Click();
    } else {
        opb22->setChecked(true);
        opb22_Click();
    }
}

void FormatPage::fillNumberFrame() {
    if (opb11->isChecked()) {
        ctx_.settings.NumberSystemFormat = QStringLiteral("True");
        opb11_Click();
    } else {
        opb12->setChecked(true);
        opb12_Click();
    }
}

// Showing the page with a system format's option selected writes "True" into its field at
// once.
void FormatPage::shown() {
    showRoundExample();
    if (opb21->isChecked()) {
        opb21_Click();
        ctx_.settings.CurrencySystemFormat = QStringLiteral("True");
    } else {
        opb22_Click();
    }
    if (opb11->isChecked()) {
        opb11_Click();
        ctx_.settings.NumberSystemFormat = QStringLiteral("True");
    } else {
        opb12_Click();
    }
}

void FormatPage::defaultsPut() {
    opb11_Click();
    opb21_Click();
}

void FormatPage::applyTexts(int language) {
    OptionsPage::applyTexts(language);
    const bool english = language == 0;
    if (english && txtPrefix->text().isEmpty() && txtMask->text() == kRussianMask) {
        txtMask->setText(kEnglishMask);
        txtPrefix->setText(kEnglishPrefix);
    } else if (!english && txtPrefix->text() == kEnglishPrefix && txtMask->text() == kEnglishMask) {
        txtMask->setText(kRussianMask);
        txtPrefix->setText(QString());
    }
}
