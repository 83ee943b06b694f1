#pragma once
// The Main page: animation, start place, language, decimal places, hot key and its light,
// one copy at a time and the two shortcut buttons.
#include "options/options_page.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QString;
struct RunContext;

class MainPage : public OptionsPage {
    Q_OBJECT
  public:
    MainPage(RunContext& ctx, const OptionsControls& controls);

    void cmbHotKey_Click();
    void cmdLnk_Click();
    void cmdRemoveLnk_Click();
    // The three light options enabled or disabled.
    void enableLightOptions(bool on);

    // cmbKzn: the entries "0" to "5" anew; its index; the not-fixed entry taken off, and
    // added in a language with the entry `index` selected.
    void refillPlaces();
    int placesIndex() const;
    void dropFloatItem();
    void addFloatItem(const QString& text, int index);

  signals:
    // A click of opbEnglish (0) or opbRuss (1).
    void languageClicked(int language);

  private:
    RunContext& ctx_;
    QRadioButton *opbEnglish, *opbRuss;
    QComboBox *cmbKzn, *cmbHotKey;
    QRadioButton *opbHKdefault, *opbHKenabled, *opbHKdisabled;
    QPushButton *cmdLnk, *cmdRemoveLnk;
};
