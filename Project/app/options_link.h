#pragma once
// OptionsLink: the settings dialog's hub (options/options_hub.h) as the root implements it,
// over the calculator and the cash window of one run.
#include "options/options_hub.h"

struct AppContext;

class OptionsLink final : public OptionsHub {
  public:
    explicit OptionsLink(AppContext& ctx) : ctx_(ctx) {}

    void applyDecimalPlaces() override;
    void refreshCalcWords() override;
    void lockKeyLight(bool calcShown) override;
    void restartCalcTimers(bool withWindow) override;
    void showCalcWindow() override;
    void cashShownAgain() override;
    void setLanguage() override;
    std::optional<QFont> calcFont(options::CalcTextArea area) override;
    void setCalcFont(options::CalcTextArea area, const QFont& font) override;
    QString skinFolder() override;
    QString skinIniFile() override;
    int tapeWidth() override;
    void setTapeWidth(int width) override;

  private:
    // The calculator's text area; nullptr before the calculator exists.
    QWidget* textArea(options::CalcTextArea area);

    AppContext& ctx_;
};
