#pragma once
// WindowHub: how one window reaches another. The application root (app/AppForms) owns the
// windows and implements it, so no window includes another window's header. Windows are
// handed over as plain QWidgets; anything more particular is a verb of its own here.
#include "core/ini_file.h"

#include <QList>

class QString;
class QWidget;

class WindowHub {
  public:
    virtual ~WindowHub() = default;

    // The calculator window (the owner of the program's boxes); nullptr before it exists.
    virtual QWidget* calcWindow() = 0;
    // The calculator registers itself while it is being built.
    virtual void calcCreated(QWidget& calc) = 0;
    // The calculator shown, restored and focused, its close key at rest, with the lock-key
    // light of a shown calculator.
    virtual void showCalculator() = 0;
    // The calculator's timers stopped, as before the settings dialog opens.
    virtual void stopCalcTimers() = 0;
    // The skin chooser created, filled and shown (the calculator has hidden itself and the
    // cash window); it destroys itself when it closes.
    virtual void openSkinChooser() = 0;

    // The cash window: created hidden on first use / nullptr until then.
    virtual QWidget& cashWindow() = 0;
    virtual QWidget* createdCash() = 0;
    // Chooses the cash currency (0 dollars, 1 pounds), creating the window hidden.
    virtual void selectCashCurrency(int index) = 0;
    // The settings dialog's opener from the calculator (its options command, Ctrl+O): the
    // calculator hidden, and the cash window while it is open; the calculator's timers stopped;
    // the dialog shown, not modal.
    virtual void openOptionsFromCalc() = 0;

    // The calculator's timers again: with the window, the key rest and the corner animation
    // too; the hot-key poll whenever a hot key is chosen.
    virtual void restartCalcTimers(bool withWindow) = 0;
    // The cash window shown again after the calculator's dialogs hid it; its key shows it open.
    virtual void cashShownAgain() = 0;

    // The language step: the texts of every window and the help file.
    virtual void setLanguage() = 0;
    // What the cash window's close writes into TL.INI, in its order; none before the window
    // exists. The calculator's shut-down writes them with its own values, in one write.
    virtual QList<IniValue> cashIniValues() = 0;
    // The end of the calculator's shut-down: the cash window closes without its write (its
    // values went into the shut-down's), the settings dialog and the preview go.
    virtual void closeOtherWindows() = 0;
};
