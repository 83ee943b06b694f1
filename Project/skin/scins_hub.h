#pragma once
// ScinsHub: what the skin chooser needs of the calculator and the cash window. The
// application root answers it (app/app_scins_hub.h), so the chooser names neither window.
#include <QString>

class ScinsHub {
  public:
    virtual ~ScinsHub() = default;

    // The folder of the look the calculator wears ("" for the built-in look): the entry in use.
    virtual QString skinInUse() = 0;
    // The calculator's hot-key poll, corner animation and hover clean-up stopped while the
    // chooser is open.
    virtual void stopCalcTimers() = 0;
    // The look taken off the calculator, then the built-in look (empty folder) or the skin
    // folder's stages with SkinPath set to it first; then the region and every key's state
    // picture. A skin that fails has shown the skin error and left the built-in look.
    virtual void applyLook(const QString& folder) = 0;
    // The chooser closed: the calculator's timers run again and it is shown with its lock-key
    // light, and the cash window with it when it was open.
    virtual void showWindowsAgain() = 0;
};
