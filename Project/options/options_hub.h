#pragma once
// OptionsHub: what the settings dialog needs of the other windows. The application root
// implements it (app/options_link.h), so the dialog includes no other window's header.
#include "options/font_keys.h"

#include <QFont>
#include <QString>
#include <optional>

class OptionsHub {
  public:
    virtual ~OptionsHub() = default;

    // ---- OK ----
    // The calculator takes the new decimal places (PicKzn_Clicked).
    virtual void applyDecimalPlaces() = 0;
    // The calculator's words line, and the display's and memory display's tool tips, anew.
    virtual void refreshCalcWords() = 0;

    // ---- the closing (restoreWindows) ----
    // The lock-key light of the chosen hot key, for a calculator shown or hidden.
    virtual void lockKeyLight(bool calcShown) = 0;
    // The calculator's timers again: with the window, the key rest and the corner animation
    // too; the hot-key poll whenever a hot key is chosen.
    virtual void restartCalcTimers(bool withWindow) = 0;
    // The calculator window shown again, as the opening hid it.
    virtual void showCalcWindow() = 0;
    // The cash window shown again after the opening hid it; its key shows it open.
    virtual void cashShownAgain() = 0;

    // ---- the language buttons ----
    // The language step: the texts of every window and the help file.
    virtual void setLanguage() = 0;

    // ---- the Font Size page ----
    // A text area's font; none before the calculator exists.
    virtual std::optional<QFont> calcFont(options::CalcTextArea area) = 0;
    virtual void setCalcFont(options::CalcTextArea area, const QFont& font) = 0;
    // The active skin's folder ("" for the built-in look) and its description file as the
    // loader finds it (any letter case).
    virtual QString skinFolder() = 0;
    virtual QString skinIniFile() = 0;
    // The tape width; a new width re-pads the tape (alignList).
    virtual int tapeWidth() = 0;
    virtual void setTapeWidth(int width) = 0;
};
