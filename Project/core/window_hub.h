#pragma once
// WindowHub: how one window reaches another. The application root (app/AppForms) owns the
// windows and implements it, so no window includes another window's header. Windows are
// handed over as plain QWidgets; anything more particular is a verb of its own here.
#include "core/ini_file.h"

#include <QList>
#include <QStringList>

class QString;
class QWidget;

class WindowHub {
  public:
    virtual ~WindowHub() = default;

    // The calculator window (the owner of the program's boxes); nullptr before it exists.
    virtual QWidget* calcWindow() = 0;
    // The calculator registers itself while it is being built.
    virtual void calcCreated(QWidget& calc) = 0;
    // The calculator's cash key and its tool tip back at rest: the cash window was hidden.
    virtual void cashHidden() = 0;
    // The cash key's tool tip as the language step writes it.
    virtual void setCashKeyTip(const QString& tip) = 0;
    // The calculator shown, restored and focused, its close key at rest, with the lock-key
    // light of a shown calculator.
    virtual void showCalculator() = 0;
    // The cash total taken into the calculator as a finished result, then the calculator shown.
    virtual void takeCashTotal(double total) = 0;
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
    // The settings dialog, created hidden with its load steps on first use.
    virtual QWidget& optionsWindow() = 0;
    // Its openers: each hides the windows it names, stops the calculator's timers and shows
    // the dialog, not modal. From the calculator (its options command, Ctrl+O): the
    // calculator, and the cash window while it is open.
    virtual void openOptionsFromCalc() = 0;
    // From the cash window (its Option command, Ctrl+O): the cash window, and the calculator
    // when it was visible.
    virtual void openOptionsFromCash() = 0;

    // What the settings dialog changes in the calculator. Its decimal places
    // (PicKzn_Clicked), then the words line and the display's and memory display's tool tips.
    virtual void applyDecimalPlaces() = 0;
    virtual void refreshCalcWords() = 0;
    // The lock-key light of the chosen hot key, for a calculator shown or hidden.
    virtual void lockKeyLight(bool calcShown) = 0;
    // The calculator's timers again: with the window, the key rest and the corner animation
    // too; the hot-key poll whenever a hot key is chosen.
    virtual void restartCalcTimers(bool withWindow) = 0;
    // The cash window shown again after the calculator's dialogs hid it; its key shows it open.
    virtual void cashShownAgain() = 0;
    // The calculator's text areas for the font page: 0 panel, 1 panelMemo, 2 ListBox,
    // 3 text_vemt; nullptr for another number or before the calculator exists.
    virtual QWidget* calcTextArea(int area) = 0;
    // The active skin's folder ("" for the built-in look) and the tape width; a new width
    // re-pads the tape (alignList).
    virtual QString skinFolder() = 0;
    // That skin's description file as the loader finds it (any letter case).
    virtual QString skinIniFile() = 0;
    virtual int tapeWidth() = 0;
    virtual void setTapeWidth(int width) = 0;
    // The print preview, nullptr unless it exists.
    virtual QWidget* createdPreview() = 0;
    // The preview's list, the preview created hidden with its load steps when it does not
    // exist: emptied, lines added at its end; then the window shown, not modal.
    virtual void clearPreview() = 0;
    virtual void addPreviewLines(const QStringList& lines) = 0;
    virtual void showPreview() = 0;

    // The language step: the texts of every window and the help file.
    virtual void setLanguage() = 0;
    // What the cash window's close writes into TL.INI, in its order; none before the window
    // exists. The calculator's shut-down writes them with its own values, in one write.
    virtual QList<IniValue> cashIniValues() = 0;
    // The end of the calculator's shut-down: the cash window closes without its write (its
    // values went into the shut-down's), the settings dialog and the preview go.
    virtual void closeOtherWindows() = 0;
};
