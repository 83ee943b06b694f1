#pragma once
// The skin loader: a skin folder's skin.ini and pictures put on the calculator in three
// stages, each run only when the one before returned true (loadSkinStages runs the
// chain). A stage reads its part of the look (skin/skin_stages.h), checked whole, and only
// then the window wears it, so a stage that fails leaves nothing of itself. On any failure
// the stage holds the window's timers, shows skinError with the failure's number and
// description and, with restoreDefault not 0, clears the look and puts the whole built-in
// look in place, which empties SkinPath, then lets the timers run again; with 0 it forgets
// the folder in TL.INI and ends the program. Afterwards the caller sets the region
// (transpar), gives KeyEffectId a value no key has and calls offAllPicturesEffect.
#include <QString>

namespace skin {
class LookWearer;
}

bool loadSkin1(skin::LookWearer& calc, const QString& skinFolder, short restoreDefault);
bool loadSkin2(skin::LookWearer& calc, const QString& skinFolder, short restoreDefault);
bool loadSkin3(skin::LookWearer& calc, const QString& skinFolder, short restoreDefault);

// loadSkin1, then loadSkin2 and loadSkin3 while each returns true, with restoreDefault 1.
// `skinFolder` is copied first: the fallback empties SkinPath, which callers often pass.
void loadSkinStages(skin::LookWearer& calc, QString skinFolder);
