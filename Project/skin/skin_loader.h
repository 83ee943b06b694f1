#pragma once
// The skin loader: a skin folder's skin.ini and pictures put on the calculator in three
// stages, each run only when the one before returned true (loadSkinStages runs the
// chain). A stage reads its values (skin/skin_stages.h), then the window applies them. On
// any failure the stage shows skinError with the failure's number and description and,
// with restoreDefault not 0, clears the look and puts the whole built-in look in place,
// which empties SkinPath; with 0 it forgets the folder in TL.INI and ends the program.
// Afterwards the caller sets the region (transpar), gives KeyEffectId a value no key has
// and calls offAllPicturesEffect.
#include <QString>

class Calc;

bool loadSkin1(Calc& calc, const QString& skinFolder, short restoreDefault);
bool loadSkin2(Calc& calc, const QString& skinFolder, short restoreDefault);
bool loadSkin3(Calc& calc, const QString& skinFolder, short restoreDefault);

// loadSkin1, then loadSkin2 and loadSkin3 while each returns true, with restoreDefault 1.
// `skinFolder` is copied first: the fallback empties SkinPath, which callers often pass.
void loadSkinStages(Calc& calc, QString skinFolder);
