#pragma once
// AppForms: the one instance of each window, and the only place that knows them all: the
// windows reach one another through it (core/window_hub.h) and through the interfaces they
// own, which the root implements (the skin chooser's: app/app_scins_hub.h). Calc lives for
// the whole run; CCash, Options and Preview are created hidden on first use; Scins only
// while it is open.
// The forms held here are destroyed with the record (Calc is owned by whoever started it).
#include "app/app_scins_hub.h"
#include "core/window_hub.h"

#include <QPointer>

class Calc;
class CCash;
class Options;
class Preview;
class Scins;
struct AppContext;

class AppForms : public WindowHub {
  public:
    explicit AppForms(AppContext& ctx) : ctx_(ctx), scinsHub_(ctx) {}
    AppForms(const AppForms&) = delete;
    AppForms& operator=(const AppForms&) = delete;
    ~AppForms() override;
    // Destroys the cash window, the settings dialog and the preview.
    void destroyWindows();

    QPointer<Calc> calc;
    QPointer<CCash> cash;
    QPointer<Options> options;
    QPointer<Preview> preview;
    QPointer<Scins> scins;

  private:
    // WindowHub
    QWidget* calcWindow() override;
    void calcCreated(QWidget& window) override;
    void cashHidden() override;
    void setCashKeyTip(const QString& tip) override;
    void showCalculator() override;
    void takeCashTotal(double total) override;
    void stopCalcTimers() override;
    void openSkinChooser() override;
    QWidget& cashWindow() override;
    QWidget* createdCash() override;
    void selectCashCurrency(int index) override;
    QWidget& optionsWindow() override;
    void openOptionsFromCalc() override;
    void openOptionsFromCash() override;
    void applyDecimalPlaces() override;
    void refreshCalcWords() override;
    void lockKeyLight(bool calcShown) override;
    void restartCalcTimers(bool withWindow) override;
    void cashShownAgain() override;
    QWidget* calcTextArea(int area) override;
    QString skinFolder() override;
    QString skinIniFile() override;
    int tapeWidth() override;
    void setTapeWidth(int width) override;
    QWidget* createdPreview() override;
    void clearPreview() override;
    void addPreviewLines(const QStringList& lines) override;
    void showPreview() override;
    void setLanguage() override;
    QList<IniValue> cashIniValues() override;
    void closeOtherWindows() override;

    AppContext& ctx_;
    // What the skin chooser reaches of the other windows.
    AppScinsHub scinsHub_;
};

// The one instance, created hidden with its own load steps when it does not exist yet.
CCash& cashForm(AppContext& ctx);
Options& optionsForm(AppContext& ctx);
Preview& previewForm(AppContext& ctx);
