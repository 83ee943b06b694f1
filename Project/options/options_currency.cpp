// The Format of Currency page: the English unit words and the style of the hundredths,
// with two examples through the component and the page's unsaved words.
#include "options/options.h"
#include "options/options_widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using options_ui::named;

namespace {
constexpr int kWordMax = 128;
}

void Options::buildCurrencyPage() {
    frmCurrency = named<QGroupBox>(this, "frmCurrency");
    frmCurrency->setTitle(QStringLiteral("Edit characteristics of currency"));
    platform::placeTwips(frmCurrency, 90, 720, 5235, 3585);
    auto box = [this](const char* name, double left, double top) {
        auto* b = named<QLineEdit>(frmCurrency, name);
        b->setMaxLength(kWordMax);
        options_ui::selectAllOnFocus(b);
        platform::placeTwips(b, left, top, 2355, 300);
        return b;
    };
    txtCurrencyBancEd = box("txtCurrencyBancEd", 120, 300);
    txtCurrencyBancMn = box("txtCurrencyBancMn", 2760, 300);
    lblCurrencyDecPoint = named<QLabel>(frmCurrency, "lblCurrencyDecPoint");
    lblCurrencyDecPoint->setText(QStringLiteral("Decimal point:"));
    lblCurrencyDecPoint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::placeTwips(lblCurrencyDecPoint, 120, 720, 2355, 300);
    txtCurrencyDecPoint = box("txtCurrencyDecPoint", 2760, 720);
    txtCurrencyMelEd = box("txtCurrencyMelEd", 120, 1140);
    txtCurrencyMelMn = box("txtCurrencyMelMn", 2760, 1140);

    frmCurrencyText = named<QGroupBox>(frmCurrency, "frmCurrencyText");
    frmCurrencyText->setTitle(QStringLiteral("After decimal point"));
    platform::placeTwips(frmCurrencyText, 120, 1530, 4995, 570);
    opbCurrencyAllText = named<QRadioButton>(frmCurrencyText, "opbCurrencyAllText");
    opbCurrencyAllText->setText(QStringLiteral("&Only text"));
    opbCurrencyTextAndNumber = named<QRadioButton>(frmCurrencyText, "opbCurrencyTextAndNumber");
    opbCurrencyTextAndNumber->setText(QStringLiteral("Only num&ber"));
    opbCurrencyAllText->setChecked(true);
    auto* row = new QHBoxLayout(frmCurrencyText);
    row->setContentsMargins(6, 0, 4, 0);
    row->addWidget(opbCurrencyAllText);
    row->addWidget(opbCurrencyTextAndNumber);

    auto example = [this](const char* captionName, const char* caption, const char* textName, double top) {
        auto* c = named<QLabel>(frmCurrency, captionName);
        c->setText(QString::fromLatin1(caption));
        options_ui::makeExampleCaption(c);
        platform::placeTwips(c, 120, top, 900, 240);
        auto* t = named<QLabel>(frmCurrency, textName);
        options_ui::makeExampleText(t);
        t->setWordWrap(true);
        platform::placeTwips(t, 1050, top, 4065, 600);
        return std::pair{c, t};
    };
    std::tie(lblCurrencyExample1, lblCurrencyEx1) =
        example("lblCurrencyExample1", "Example1:", "lblCurrencyEx1", 2220);
    std::tie(lblCurrencyExample2, lblCurrencyEx2) =
        example("lblCurrencyExample2", "Example2:", "lblCurrencyEx2", 2880);
}

void Options::wireCurrencyPage() {
    connect(opbCurrencyAllText, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opbCurrencyAllText_Click();
    });
    connect(opbCurrencyTextAndNumber, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opbCurrencyTextAndNumber_Click();
    });
    for (QLineEdit* b :
         {txtCurrencyBancEd, txtCurrencyBancMn, txtCurrencyDecPoint, txtCurrencyMelEd, txtCurrencyMelMn})
        connect(b, &QLineEdit::textChanged, this, [this] { showCurrencyExamples(); });
}

void Options::opbCurrencyAllText_Click() {
    setBoxEnabled(txtCurrencyMelEd, true);
    setBoxEnabled(txtCurrencyMelMn, true);
    showCurrencyExamples();
}

void Options::opbCurrencyTextAndNumber_Click() {
    setBoxEnabled(txtCurrencyMelEd, false);
    setBoxEnabled(txtCurrencyMelMn, false);
    showCurrencyExamples();
}

void Options::showCurrencyExamples() {
    lblCurrencyEx1->setText(exampleWords(options::kCurrencyExample1));
    lblCurrencyEx2->setText(exampleWords(options::kCurrencyExample2));
}

void Options::enableCurrencyPage(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             frmCurrency, frmCurrencyText, opbCurrencyAllText, opbCurrencyTextAndNumber, lblCurrencyDecPoint,
             lblCurrencyExample1, lblCurrencyExample2, lblCurrencyEx1, lblCurrencyEx2})
        w->setEnabled(on);
    for (QLineEdit* b :
         {txtCurrencyBancEd, txtCurrencyBancMn, txtCurrencyDecPoint, txtCurrencyMelEd, txtCurrencyMelMn})
        setBoxEnabled(b, on);
}
