// The Format page: the number and currency masks with their live examples and the mask
// check, and the rounding of amounts in words with its example.
#include "options/options.h"
#include "options/options_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using options_ui::named;

namespace {

// Longest prefix, in characters, that either mask frame accepts.
constexpr int kPrefixMax = 128;

// A mask example shows whole: sized to its text, from its left edge.
void showExample(QLabel* example, const QString& text) {
    // The text has to go in first, because sizeHint measures the label's current text. Only the
    // width follows it; height and position stay.
    example->setText(text);
    example->resize(example->sizeHint().width(), example->height());
}

// One mask frame: system-format option, mask option, prefix box, mask box, example.
struct MaskFrame {
    QGroupBox* frame;
    QRadioButton *system, *mask;
    QLineEdit *prefix, *maskBox;
    QLabel *caption, *example;
};

// Lays out either mask frame; the two differ only in their left edge and widget names. Nothing is
// connected here, and the struct merely carries the pointers to buildFormatPage, which copies them
// into the dialog's members.
MaskFrame buildMaskFrame(QWidget* parent, double left, const char* frame, const char* system,
                         const char* mask, const char* prefix, const char* maskBox, const char* caption,
                         const char* example) {
    MaskFrame f;
    f.frame = named<QGroupBox>(parent, frame);
    platform::placeTwips(f.frame, left, 720, 2580, 1800);
    f.system = named<QRadioButton>(f.frame, system);
    f.mask = named<QRadioButton>(f.frame, mask);
    // The click handlers are attached in wireFormatPage, so this check enables or disables no box
    // by itself until that has run.
    f.system->setChecked(true);
    platform::placeTwips(f.system, 120, 240, 2400, 240);
    platform::placeTwips(f.mask, 120, 495, 2400, 240);
    f.prefix = named<QLineEdit>(f.frame, prefix);
    f.maskBox = named<QLineEdit>(f.frame, maskBox);
    // Only the prefix is limited in length; the mask box keeps QLineEdit's own limit.
    f.prefix->setMaxLength(kPrefixMax);
    f.prefix->setToolTip(QStringLiteral("Prefix"));
    f.maskBox->setToolTip(QStringLiteral("Format"));
    for (QLineEdit* box : {f.prefix, f.maskBox}) {
        box->setAlignment(Qt::AlignRight);
        options_ui::selectAllOnFocus(box);
    }
    platform::placeTwips(f.prefix, 120, 780, 600, 300);
    // The prefix box ends at 720 twips, so starting at 750 leaves a gap of 30; the mask box ends
    // at 2490 within the frame's 2580.
    platform::placeTwips(f.maskBox, 750, 780, 1740, 300);
    f.caption = named<QLabel>(f.frame, caption);
    options_ui::makeExampleCaption(f.caption);
    platform::placeTwips(f.caption, 120, 1230, 1100, 240);
    f.example = named<QLabel>(f.frame, example);
    options_ui::makeExampleText(f.example);
    f.example->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This width holds only until the first example is shown, since showExample then fits the
    // label to its text.
    platform::placeTwips(f.example, 120, 1470, 2370, 255);
    return f;
}

} // namespace

// Creates the controls and must run before wireFormatPage, which connects to the pointers set
// here. The number frame spans 90 to 2670 twips and the currency frame starts at 2745, so they
// stand 75 apart.
void Options::buildFormatPage() {
    MaskFrame n =
        buildMaskFrame(this, 90, "frm1", "opb11", "opb12", "txtPrefix1", "txtMask1", "lbl10", "lblPrimer1");
    frm1 = n.frame, opb11 = n.system, opb12 = n.mask, txtPrefix1 = n.prefix, txtMask1 = n.maskBox;
    lbl10 = n.caption, lblPrimer1 = n.example;
    // Set before any signal is connected here, so it starts no mask check. The currency mask gets
    // no starting text in this method.
    txtMask1->setText(QStringLiteral("#,###,###,###,##0.00#"));
    MaskFrame c =
        buildMaskFrame(this, 2745, "frm2", "opb21", "opb22", "txtPrefix", "txtMask", "lbl20", "lblPrimer2");
    frm2 = c.frame, opb21 = c.system, opb22 = c.mask, txtPrefix = c.prefix, txtMask = c.maskBox;
    lbl20 = c.caption, lblPrimer2 = c.example;

    frmTextRound = named<QGroupBox>(this, "frmTextRound");
    platform::placeTwips(frmTextRound, 90, 2580, 5235, 1725);
    ckbTextRound = named<QCheckBox>(frmTextRound, "ckbTextRound");
    platform::placeTwips(ckbTextRound, 120, 270, 5000, 255);
    lblTextRound = named<QLabel>(frmTextRound, "lblTextRound");
    options_ui::makeExampleCaption(lblTextRound);
    platform::placeTwips(lblTextRound, 120, 630, 800, 240);
    lblNumberTextRound = named<QLabel>(frmTextRound, "lblNumberTextRound");
    platform::placeTwips(lblNumberTextRound, 960, 630, 1200, 240);
    lblTextRoundVemt = named<QLabel>(frmTextRound, "lblTextRoundVemt");
    options_ui::makeExampleText(lblTextRoundVemt);
    lblTextRoundVemt->setWordWrap(true);
    platform::placeTwips(lblTextRoundVemt, 120, 900, 5000, 720);
}

// Each option reacts only to being switched on, as the one it replaces emits toggled as well.
void Options::wireFormatPage() {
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
    // An edited mask goes through the mask check, which may undo the edit. A changed prefix only
    // redraws the example, because it cannot make the box's mask change.
    connect(txtMask1, &QLineEdit::textChanged, this, [this] { txtMask1_Change(); });
    connect(txtPrefix1, &QLineEdit::textChanged, this, [this] { showNumberMaskExample(); });
    connect(txtMask, &QLineEdit::textChanged, this, [this] { txtMask_Change(); });
    connect(txtPrefix, &QLineEdit::textChanged, this, [this] { showCurrencyMaskExample(); });
    connect(ckbTextRound, &QCheckBox::toggled, this, [this] { showRoundExample(); });
}

// The boxes are only disabled and keep their text, so opb12_Click can later draw the example from
// the same mask.
void Options::opb11_Click() {
    setBoxEnabled(txtMask1, false);
    setBoxEnabled(txtPrefix1, false);
    showExample(lblPrimer1, options::systemNumberExample());
}

void Options::opb12_Click() {
    setBoxEnabled(txtMask1, true);
    setBoxEnabled(txtPrefix1, true);
    showNumberMaskExample();
}

// Currency counterpart of opb11_Click: txtMask and txtPrefix are closed, and the example in
// lblPrimer2 comes from the system's currency format.
void Options::opb21_Click() {
    setBoxEnabled(txtMask, false);
    setBoxEnabled(txtPrefix, false);
    showExample(lblPrimer2, options::systemCurrencyExample());
}

void Options::opb22_Click() {
    setBoxEnabled(txtMask, true);
    setBoxEnabled(txtPrefix, true);
    showCurrencyMaskExample();
}

// maskExample returns no value when the mask gives no example; the prefix alone is then shown, so
// a prefix of "$" leaves just "$".
void Options::showNumberMaskExample() {
    showExample(lblPrimer1,
                options::maskExample(txtPrefix1->text(), txtMask1->text()).value_or(txtPrefix1->text()));
}

void Options::showCurrencyMaskExample() {
    showExample(lblPrimer2,
                options::maskExample(txtPrefix->text(), txtMask->text()).value_or(txtPrefix->text()));
}

// Shared by both mask boxes. The check either supplies an example to show or hands back a mask
// that replaces the user's text. The check object keeps state between calls, so each box must be
// passed its own.
void Options::runMaskCheck(QLineEdit* box, options::MaskCheck& check, const QString& prefix,
                           QLabel* example) {
    const options::MaskCheck::Outcome out = check.check(prefix, box->text());
    // An empty putBack means the typed mask stands, and its example is already in the outcome.
    if (!out.putBack) {
        showExample(example, out.example);
        return;
    }
    // Putting the mask back is a change of the box too; that check formats by construction.
    box->setText(*out.putBack);
    // By now the setText above has run this method a second time, nested, if it changed the text
    // and the box is connected. The example is therefore worked out afresh from what the box holds
    // at this point.
    showExample(example, options::maskExample(prefix, box->text()).value_or(prefix));
}

// Pairs the number box with numberMaskCheck_; sharing one check between the boxes would let a
// currency mask be put back into the number box.
void Options::txtMask1_Change() {
    runMaskCheck(txtMask1, numberMaskCheck_, txtPrefix1->text(), lblPrimer1);
}

void Options::txtMask_Change() {
    runMaskCheck(txtMask, currencyMaskCheck_, txtPrefix->text(), lblPrimer2);
}

// The check box state selects the example amount, which is then written out in words; the label's
// previous text is replaced as a whole.
void Options::showRoundExample() {
    lblTextRoundVemt->setText(exampleWords(options::roundExampleAmount(ckbTextRound->isChecked())));
}
