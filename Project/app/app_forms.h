#pragma once
// AppForms: the one instance of each window, and the only place that knows them all: the
// windows reach one another through it (core/window_hub.h) and through the interfaces they
// own, which the root implements (the settings dialog's: app/options_link.h; the cash
// window's and its reports': app/cash_links.h; the skin chooser's: app/app_scins_hub.h).
// Calc lives for the whole run; CCash, Options and Preview are created hidden on first use;
// Scins only while it is open.
// The forms held here are destroyed with the record (Calc is owned by whoever started it).
#include "app/app_scins_hub.h"
#include "app/cash_links.h"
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
    explicit AppForms(AppContext& ctx) : cashLinks(ctx), ctx_(ctx), scinsHub_(ctx) {}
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
    // What the cash window and its reports reach of the other windows.
    CashLinks cashLinks;

  private:
    // WindowHub
    QWidget* calcWindow() override;
    void calcCreated(QWidget& window) override;
    void showCalculator() override;
    void stopCalcTimers() override;
    void openSkinChooser() override;
    QWidget& cashWindow() override;
    QWidget* createdCash() override;
    void selectCashCurrency(int index) override;
    void openOptionsFromCalc() override;
    void restartCalcTimers(bool withWindow) override;
    void cashShownAgain() override;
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
