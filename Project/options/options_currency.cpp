// The Format of Currency page: the English unit words and the style of the hundredths,
// with two examples through the component and the page's unsaved words.
#include "options/options_currency.h"

#include "core/run_context.h"
#include "options/option_examples.h"
#include "options/options_widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using Id = OptionsId;

namespace {

// Longest text, in characters, that each of the five boxes takes; QLineEdit cuts anything beyond
// it, pasted text included.
constexpr int kWordMax = 128;

// The page's controls that the language enables or disables, besides its boxes.
constexpr Id kEnabledByLanguage[] = {
    Id::frmCurrency,         Id::frmCurrencyText,     Id::opbCurrencyAllText,  Id::opbCurrencyTextAndNumber,
    Id::lblCurrencyDecPoint, Id::lblCurrencyExample1, Id::lblCurrencyExample2, Id::lblCurrencyEx1,
    Id::lblCurrencyEx2};

} // namespace

// The widgets already exist in the control table and are only looked up here by id. The base class
// keeps a reference to that table, so it must outlive the page. Signals are connected last, so
// nothing set up before them triggers a redraw of the examples.
CurrencyPage::CurrencyPage(RunContext& ctx, const OptionsControls& controls)
    : OptionsPage(controls, options::CurrencyPage),
      ctx_(ctx), boxes_{controls.get<QLineEdit>(Id::txtCurrencyBancEd),
                        controls.get<QLineEdit>(Id::txtCurrencyBancMn),
                        controls.get<QLineEdit>(Id::txtCurrencyDecPoint),
                        controls.get<QLineEdit>(Id::txtCurrencyMelEd),
                        controls.get<QLineEdit>(Id::txtCurrencyMelMn)},
      opbCurrencyAllText(controls.get<QRadioButton>(Id::opbCurrencyAllText)),
      opbCurrencyTextAndNumber(controls.get<QRadioButton>(Id::opbCurrencyTextAndNumber)),
      lblCurrencyEx1(controls.get<QLabel>(Id::lblCurrencyEx1)),
      lblCurrencyEx2(controls.get<QLabel>(Id::lblCurrencyEx2)) {
    controls.get<QGroupBox>(Id::frmCurrency)->setTitle(QStringLiteral("Edit characteristics of currency"));
    for (QLineEdit* b : boxes_) {
        b->setMaxLength(kWordMax);
        options_ui::selectAllOnFocus(b);
    }
    auto* decimalPoint = controls.get<QLabel>(Id::lblCurrencyDecPoint);
    decimalPoint->setText(QStringLiteral("Decimal point:"));
    decimalPoint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* frmCurrencyText = controls.get<QGroupBox>(Id::frmCurrencyText);
    frmCurrencyText->setTitle(QStringLiteral("After decimal point"));
    opbCurrencyAllText->setText(QStringLiteral("&Only text"));
    opbCurrencyTextAndNumber->setText(QStringLiteral("Only num&ber"));
    // Checked before toggled is connected, so opbCurrencyAllText_Click does not run and the
    // examples stay undrawn during construction.
    opbCurrencyAllText->setChecked(true);
    // A layout constructed on the group box installs itself there and is owned by it, so the
    // pointer need not be kept.
    auto* row = new QHBoxLayout(frmCurrencyText);
    row->setContentsMargins(6, 0, 4, 0);
    row->addWidget(opbCurrencyAllText);
    row->addWidget(opbCurrencyTextAndNumber);

    const std::pair<Id, const char*> captions[] = {{Id::lblCurrencyExample1, "Example1:"},
                                                   {Id::lblCurrencyExample2, "Example2:"}};
    for (const auto& [id, caption] : captions) {
        auto* c = controls.get<QLabel>(id);
        c->setText(QString::fromLatin1(caption));
        options_ui::makeExampleCaption(c);
    }
    for (QLabel* t : {lblCurrencyEx1, lblCurrencyEx2}) {
        options_ui::makeExampleText(t);
        t->setWordWrap(true);
    }

    // Choosing one radio button also switches the other off, and both emit toggled; testing `on`
    // keeps it to one handler per choice.
    connect(opbCurrencyAllText, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opbCurrencyAllText_Click();
    });
    connect(opbCurrencyTextAndNumber, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opbCurrencyTextAndNumber_Click();
    });
    // textChanged also fires for text set by code, not just for typing, so filling the boxes
    // redraws both examples too.
    for (QLineEdit* b : boxes_)
        connect(b, &QLineEdit::textChanged, this, [this] { showCurrencyExamples(); });
}

// Hundredths written in words need their two unit words, so both Mel boxes are opened before the
// examples are redrawn.
void CurrencyPage::opbCurrencyAllText_Click() {
    setBoxEnabled(controls_.get<QLineEdit>(Id::txtCurrencyMelEd), true);
    setBoxEnabled(controls_.get<QLineEdit>(Id::txtCurrencyMelMn), true);
    showCurrencyExamples();
}

// With the hundredths as a number the two Mel words are not editable. Their text stays in the
// boxes and is there again when the other style is chosen.
void CurrencyPage::opbCurrencyTextAndNumber_Click() {
    setBoxEnabled(controls_.get<QLineEdit>(Id::txtCurrencyMelEd), false);
    setBoxEnabled(controls_.get<QLineEdit>(Id::txtCurrencyMelMn), false);
    showCurrencyExamples();
}

// The control table itself is handed over along with the context, so the words come from what the
// page holds now and not from saved settings alone.
void CurrencyPage::showCurrencyExamples() {
    lblCurrencyEx1->setText(exampleWords(ctx_, controls_, options::kCurrencyExample1));
    lblCurrencyEx2->setText(exampleWords(ctx_, controls_, options::kCurrencyExample2));
}

// Labels, frames and radio buttons are switched directly, while the boxes go through setBoxEnabled
// like everywhere else on this page. A control added to the page must be put in one of the two
// lists to follow the language.
void CurrencyPage::enableCurrencyPage(bool on) {
    for (Id id : kEnabledByLanguage)
        controls_.get(id)->setEnabled(on);
    for (QLineEdit* b : boxes_)
        setBoxEnabled(b, on);
}

// Called directly, because a radio button that was already checked emits no toggled when it is set
// again, and the boxes and examples would then not be refreshed.
void CurrencyPage::defaultsPut() {
    opbCurrencyAllText_Click();
}

// The base class writes the page's texts first. Language 0 is English, so 0 enables the page and 1
// disables it.
void CurrencyPage::applyTexts(int language) {
    OptionsPage::applyTexts(language);
    enableCurrencyPage(language == 0);
}
