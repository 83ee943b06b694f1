#pragma once
// AppScinsHub: the root's answer to what the skin chooser needs (skin/scins_hub.h): the
// calculator wears the chosen look, and the calculator and the cash window come back when
// the chooser closes.
#include "skin/scins_hub.h"

struct AppContext;

class AppScinsHub final : public ScinsHub {
  public:
    explicit AppScinsHub(AppContext& ctx) : ctx_(ctx) {}

    QString skinInUse() override;
    void stopCalcTimers() override;
    void applyLook(const QString& folder) override;
    void showWindowsAgain() override;

  private:
    AppContext& ctx_;
};
