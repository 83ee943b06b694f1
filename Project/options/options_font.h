#pragma once
// The Font Size page: the fonts of the calculator's four text areas and the tape width,
// read from the calculator and written into the active skin's skin.ini on OK.
#include "options/font_keys.h"
#include "options/options_page.h"

#include <array>

class OptionsHub;
class QCheckBox;
class QComboBox;
class QGroupBox;

class FontPage : public OptionsPage {
  public:
    FontPage(OptionsHub& hub, const OptionsControls& controls);

    void fillFontPage();
    void applyFontPage();

  private:
    // One group per text area of the calculator (options::FontGroup).
    struct Group {
        QGroupBox* frame = nullptr;
        QComboBox* size = nullptr;
        std::array<QCheckBox*, 4> style{}; // bold, italic, strikethru, underline
        // What the filling showed, so that OK writes only what the user changed; -1: the
        // page was not filled for a skin folder.
        int filledIndex = -1;
        std::array<bool, 4> filledStyle{};
    };

    OptionsHub& hub_;
    QGroupBox* frmFont;
    std::array<Group, options::kFontGroups> groups_;
    QComboBox* cmbSpace;
    int spaceFilledIndex_ = -1;
};
