#pragma once
// The Format page: the number and currency masks with their live examples and the mask
// check, and the rounding of amounts in words with its example.
#include "options/option_examples.h"
#include "options/options_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct RunContext;

class FormatPage : public OptionsPage {
  public:
    FormatPage(RunContext& ctx, const OptionsControls& controls);

    void opb11_Click();
    void opb12_Click();
    void opb21_Click();
    void opb22_Click();
    void showNumberMaskExample();
    void showCurrencyMaskExample();
    void txtMask1_Change();
    void txtMask_Change();
    void showRoundExample();
    // The last masks that formatted each box's example.
    const QString& lastNumberMask() const { return numberMaskCheck_.lastGood(); }
    const QString& lastCurrencyMask() const { return currencyMaskCheck_.lastGood(); }

    // The load step: the amount the rounding example writes out.
    void showRoundNumber();
    // The filling's steps: each mask frame brought in line with its option; the system
    // format's option writes "True" into its field.
    void fillCurrencyFrame();
    void fillNumberFrame();
    void shown() override;
    void defaultsPut() override;
    // The rows, and the currency mask pair that follows the language while it holds the
    // other language's default.
    void applyTexts(int language) override;

  private:
    void runMaskCheck(QLineEdit* box, options::MaskCheck& check, const QString& prefix, QLabel* example);

    RunContext& ctx_;
    QRadioButton *opb11, *opb12, *opb21, *opb22;
    QLineEdit *txtPrefix1, *txtMask1, *txtPrefix, *txtMask;
    QLabel *lblPrimer1, *lblPrimer2;
    QCheckBox* ckbTextRound;
    QLabel *lblNumberTextRound, *lblTextRoundVemt;
    options::MaskCheck numberMaskCheck_;
    options::MaskCheck currencyMaskCheck_;
};
