#pragma once
// The Text-form page: the letter case of amounts in words, the layout of the copy in words
// and its prefix, with their two examples of 6009.07.
#include "options/options_page.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct RunContext;

class TextFormPage : public OptionsPage {
  public:
    TextFormPage(RunContext& ctx, const OptionsControls& controls);

    void showCaseExample();
    void showCopyExample();
    // A letter-case option clicked: WordsCase := its case at once.
    void letterCaseClick(int wordsCase);
    // A layout option clicked: the copy example in that layout.
    void layoutClick(int layout);
    void chkTextPrefix_Click();
    // The filling's step: the prefix box enabled while its check box is checked.
    void prefixBoxFollowsCheck();
    void shown() override;
    void defaultsPut() override;
    // The rows, and the places of the prefix row: the longer Russian caption of the check box
    // gets the wider box.
    void applyTexts(int language) override;

  private:
    RunContext& ctx_;
    std::array<QRadioButton*, 4> cases_;   // opb31 to opb34
    std::array<QRadioButton*, 5> layouts_; // opbN1 to opbN5
    QLabel *lbl31, *lblN2;
    QCheckBox* chkTextPrefix;
    QLineEdit* txtAddTextPrefix;
};
