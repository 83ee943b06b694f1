// The Text-form page: the letter case of amounts in words, the layout of the copy in
// words and its prefix, with their two examples of 6009.07.
#include "options/options_textform.h"

#include "core/copy_text.h"
#include "core/run_context.h"
#include "options/option_bindings.h"
#include "options/option_examples.h"
#include "options/options_widgets.h"
#include "platform/ui/twips_place.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using Id = OptionsId;

namespace {
constexpr int kWordsPrefixMax = 250;
}

TextFormPage::TextFormPage(RunContext& ctx, const OptionsControls& controls)
    : OptionsPage(controls, options::TextFormPage),
      ctx_(ctx), cases_{controls.get<QRadioButton>(Id::opb31), controls.get<QRadioButton>(Id::opb32),
                        controls.get<QRadioButton>(Id::opb33), controls.get<QRadioButton>(Id::opb34)},
      layouts_{controls.get<QRadioButton>(Id::opbN1), controls.get<QRadioButton>(Id::opbN2),
               controls.get<QRadioButton>(Id::opbN3), controls.get<QRadioButton>(Id::opbN4),
               controls.get<QRadioButton>(Id::opbN5)},
      lbl31(controls.get<QLabel>(Id::lbl31)), lblN2(controls.get<QLabel>(Id::lblN2)),
      chkTextPrefix(controls.get<QCheckBox>(Id::chkTextPrefix)),
      txtAddTextPrefix(controls.get<QLineEdit>(Id::txtAddTextPrefix)) {
    auto* frm3 = controls.get<QGroupBox>(Id::frm3);
    auto* cases = new QVBoxLayout(frm3);
    cases->setContentsMargins(6, 0, 4, 2);
    cases->setSpacing(0);
    cases_[2]->setChecked(true);
    for (QRadioButton* o : cases_)
        cases->addWidget(o);
    auto* caseRow = new QHBoxLayout;
    auto* lbl30 = controls.get<QLabel>(Id::lbl30);
    options_ui::makeExampleCaption(lbl30);
    options_ui::makeExampleText(lbl31);
    caseRow->addWidget(lbl30);
    caseRow->addWidget(lbl31, 1);
    cases->addLayout(caseRow);

    auto* frmNew = controls.get<QGroupBox>(Id::frmNew);
    auto* layouts = new QGridLayout(frmNew);
    layouts->setContentsMargins(6, 0, 4, 2);
    layouts->setSpacing(0);
    layouts_[0]->setChecked(true);
    for (QRadioButton* o : layouts_)
        layouts->addWidget(o, layouts->rowCount(), 0, 1, 2);
    auto* lblN1 = controls.get<QLabel>(Id::lblN1);
    options_ui::makeExampleCaption(lblN1);
    lblN1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    options_ui::makeExampleText(lblN2);
    lblN2->setAlignment(Qt::AlignCenter);
    lblN2->setWordWrap(true);
    lblN2->setMinimumHeight(platform::twipsToPixels(420));
    const int exampleRow = layouts->rowCount();
    layouts->addWidget(lblN1, exampleRow, 0);
    layouts->addWidget(lblN2, exampleRow, 1);
    layouts->setColumnStretch(1, 1);

    txtAddTextPrefix->setMaxLength(kWordsPrefixMax);
    txtAddTextPrefix->setAlignment(Qt::AlignRight);
    txtAddTextPrefix->setToolTip(QStringLiteral("Prefix"));
    options_ui::selectAllOnFocus(txtAddTextPrefix);

    for (int i = 0; i < 4; ++i)
        connect(cases_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) letterCaseClick(i);
        });
    for (int i = 0; i < 5; ++i)
        connect(layouts_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) layoutClick(i);
        });
    connect(chkTextPrefix, &QCheckBox::toggled, this, [this] { chkTextPrefix_Click(); });
    connect(txtAddTextPrefix, &QLineEdit::textChanged, this, [this] { showCopyExample(); });
}

void TextFormPage::letterCaseClick(int wordsCase) {
    ctx_.settings.WordsCase = wordsCase;
    showCaseExample();
    showCopyExample();
}

void TextFormPage::showCaseExample() {
    lbl31->setText(exampleWords(ctx_, controls_, options::kWordsExampleAmount));
}

void TextFormPage::layoutClick(int layout) {
    AppSettings s = controls_.unsaved(ctx_.settings);
    s.WordsCopyFormat = layout;
    lblN2->setText(copytext::wordsCopyText(options::kWordsExampleAmount,
                                           exampleWords(ctx_, controls_, options::kWordsExampleAmount), s));
}

void TextFormPage::showCopyExample() {
    layoutClick(std::max(0, controls_.value(*options::bindingOf(Id::opbN1))));
}

void TextFormPage::chkTextPrefix_Click() {
    prefixBoxFollowsCheck();
    showCopyExample();
}

void TextFormPage::prefixBoxFollowsCheck() {
    setBoxEnabled(txtAddTextPrefix, chkTextPrefix->isChecked());
}

void TextFormPage::shown() {
    showCaseExample();
    showCopyExample();
}

void TextFormPage::defaultsPut() {
    chkTextPrefix_Click();
    showCaseExample();
    showCopyExample();
}

void TextFormPage::applyTexts(int language) {
    const bool english = language == 0;
    // In English both stand where the table places them.
    const options::TwipsRect box = options::controlRow(Id::txtAddTextPrefix).place;
    platform::placeTwips(txtAddTextPrefix, english ? box.left : 2050, box.top, english ? box.width : 3075,
                         box.height);
    const options::TwipsRect check = options::controlRow(Id::chkTextPrefix).place;
    platform::placeTwips(chkTextPrefix, check.left, check.top, english ? check.width : 1755, check.height);
    OptionsPage::applyTexts(language);
}
