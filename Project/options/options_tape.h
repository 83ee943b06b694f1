#pragma once
// The Scrollable Tape page: the tape style and its fixed example lists.
#include "options/options_page.h"

class QListWidget;
class QRadioButton;

class TapePage : public OptionsPage {
  public:
    explicit TapePage(const OptionsControls& controls);

    void showTapeExampleAll();
    void showTapeExampleNoSubtotals();
    // The example of the style selected.
    void showTapeExample();

  private:
    QRadioButton *opbScrollTapeAll, *opbScrollTapeNotSubtotal;
    QListWidget* listScrollTape;
};
