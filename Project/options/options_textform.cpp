// The Text-form page: the letter case of amounts in words, the layout of the copy in
// words and its prefix, with their two examples of 6009.07.
#include "core/copy_text.h"
#include "core/run_context.h"
#include "options/option_bindings.h"
#include "options/options.h"
#include "options/options_widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using options_ui::named;

namespace {
// QLineEdit cuts both typed and programmatically set text to this many characters.
constexpr int kWordsPrefixMax = 250;
}

// Creates the page's controls and must run before wireTextFormPage, which connects these pointers.
// The three frames are placed in twips; the first two lay out their children with Qt layouts,
// while the prefix row is placed by hand.
void Options::buildTextFormPage() {
    frm3 = named<QGroupBox>(this, "frm3");
    platform::placeTwips(frm3, 90, 660, 5235, 1440);
    auto* cases = new QVBoxLayout(frm3);
    cases->setContentsMargins(6, 0, 4, 2);
    cases->setSpacing(0);
    opb31 = named<QRadioButton>(frm3, "opb31");
    opb32 = named<QRadioButton>(frm3, "opb32");
    opb33 = named<QRadioButton>(frm3, "opb33");
    opb34 = named<QRadioButton>(frm3, "opb34");
    // Checked before the signals are connected, so the group starts with a choice and no click
    // handler runs yet.
    opb33->setChecked(true);
    for (QRadioButton* o : {opb31, opb32, opb33, opb34})
        cases->addWidget(o);
    auto* caseRow = new QHBoxLayout;
    lbl30 = named<QLabel>(frm3, "lbl30");
    options_ui::makeExampleCaption(lbl30);
    lbl31 = named<QLabel>(frm3, "lbl31");
    options_ui::makeExampleText(lbl31);
    caseRow->addWidget(lbl30);
    caseRow->addWidget(lbl31, 1);
    cases->addLayout(caseRow);

    frmNew = named<QGroupBox>(this, "frmNew");
    platform::placeTwips(frmNew, 90, 2115, 5235, 1860);
    auto* layouts = new QGridLayout(frmNew);
    layouts->setContentsMargins(6, 0, 4, 2);
    layouts->setSpacing(0);
    opbN1 = named<QRadioButton>(frmNew, "opbN1");
    opbN2 = named<QRadioButton>(frmNew, "opbN2");
    opbN3 = named<QRadioButton>(frmNew, "opbN3");
    opbN4 = named<QRadioButton>(frmNew, "opbN4");
    opbN5 = named<QRadioButton>(frmNew, "opbN5");
    opbN1->setChecked(true);
    // An empty QGridLayout already reports one row, so the five options land in rows 1 to 5 and
    // the example in row 6. Row 0 stays empty and takes no height.
    for (QRadioButton* o : {opbN1, opbN2, opbN3, opbN4, opbN5})
        layouts->addWidget(o, layouts->rowCount(), 0, 1, 2);
    lblN1 = named<QLabel>(frmNew, "lblN1");
    options_ui::makeExampleCaption(lblN1);
    lblN1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblN2 = named<QLabel>(frmNew, "lblN2");
    options_ui::makeExampleText(lblN2);
    lblN2->setAlignment(Qt::AlignCenter);
    lblN2->setWordWrap(true);
    lblN2->setMinimumHeight(platform::twipsToPixels(420));
    // Read once for both labels: adding lblN1 raises rowCount, and a second call would put lblN2
    // one row lower.
    const int exampleRow = layouts->rowCount();
    layouts->addWidget(lblN1, exampleRow, 0);
    layouts->addWidget(lblN2, exampleRow, 1);
    layouts->setColumnStretch(1, 1);

    frmTextPrefix = named<QGroupBox>(this, "frmTextPrefix");
    platform::placeTwips(frmTextPrefix, 90, 3975, 5235, 405);
    chkTextPrefix = named<QCheckBox>(frmTextPrefix, "chkTextPrefix");
    txtAddTextPrefix = named<QLineEdit>(frmTextPrefix, "txtAddTextPrefix");
    txtAddTextPrefix->setMaxLength(kWordsPrefixMax);
    txtAddTextPrefix->setAlignment(Qt::AlignRight);
    txtAddTextPrefix->setToolTip(QStringLiteral("Prefix"));
    options_ui::selectAllOnFocus(txtAddTextPrefix);
    // In twips the check box ends at 90 + 1095 = 1185, before the text box at 1350, which ends at
    // 5125 inside the 5235 wide frame.
    platform::placeTwips(chkTextPrefix, 90, 60, options_ui::kPrefixCheckWidth, 300);
    platform::placeTwips(txtAddTextPrefix, 1350, 60, 3775, 300);
}

void Options::wireTextFormPage() {
    // The position in the array is the number passed on, so opb31 gives case 0 and opb34 gives
    // case 3. Reordering the buttons would change what is stored in WordsCase.
    const std::array<QRadioButton*, 4> cases{opb31, opb32, opb33, opb34};
    for (int i = 0; i < 4; ++i)
        connect(cases[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice emits toggled twice, off for the old button and on for the new
            // one. Only the second is acted on.
            if (on) letterCaseClick(i);
        });
    const std::array<QRadioButton*, 5> layouts{opbN1, opbN2, opbN3, opbN4, opbN5};
    for (int i = 0; i < 5; ++i)
        connect(layouts[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) layoutClick(i);
        });
    connect(chkTextPrefix, &QCheckBox::toggled, this, [this] { chkTextPrefix_Click(); });
    // textChanged also fires when code sets the text, so the example follows filling as well as
    // typing.
    connect(txtAddTextPrefix, &QLineEdit::textChanged, this, [this] { showCopyExample(); });
}

// The case goes into the live settings first, because both examples are then worked out anew and
// must already see it.
void Options::letterCaseClick(int wordsCase) {
    ctx_.settings.WordsCase = wordsCase;
    showCaseExample();
    showCopyExample();
}

void Options::showCaseExample() {
    lbl31->setText(exampleWords(options::kWordsExampleAmount));
}

// Only a copy of the settings gets the layout, so trying one out changes the example and leaves
// the live settings alone.
void Options::layoutClick(int layout) {
    AppSettings s = unsavedSettings();
    s.WordsCopyFormat = layout;
    lblN2->setText(
        copytext::wordsCopyText(options::kWordsExampleAmount, exampleWords(options::kWordsExampleAmount), s));
}

// The layout group is found through its first button, which must therefore keep its row among the
// bindings. A negative value, meaning no choice, is shown as layout 0.
void Options::showCopyExample() {
    const options::Binding* layouts = options::bindingOf("opbN1");
    layoutClick(std::max(0, controlValue(*layouts)));
}

void Options::chkTextPrefix_Click() {
    setBoxEnabled(txtAddTextPrefix, chkTextPrefix->isChecked());
    showCopyExample();
}
