#pragma once
// The Format of Currency page: the English unit words and the style of the hundredths,
// with two examples through the component and the page's unsaved words.
#include "options/options_page.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
struct RunContext;

class CurrencyPage : public OptionsPage {
  public:
    CurrencyPage(RunContext& ctx, const OptionsControls& controls);

    void showCurrencyExamples();
    void opbCurrencyAllText_Click();
    void opbCurrencyTextAndNumber_Click();
    // The page enabled (English) or disabled (Russian) as a whole.
    void enableCurrencyPage(bool on);
    void defaultsPut() override;
    // The rows, and the page enabled in English only.
    void applyTexts(int language) override;

  private:
    RunContext& ctx_;
    // txtCurrencyBancEd, txtCurrencyBancMn, txtCurrencyDecPoint, txtCurrencyMelEd, txtCurrencyMelMn
    std::array<QLineEdit*, 5> boxes_;
    QRadioButton *opbCurrencyAllText, *opbCurrencyTextAndNumber;
    QLabel *lblCurrencyEx1, *lblCurrencyEx2;
};
