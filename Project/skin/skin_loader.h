#pragma once
// The skin loader: a skin folder's skin.ini and pictures applied to the calculator in three
// parts, each run only when the one before returned true. On a failure a part shows
// skinError and falls back to the built-in look itself.
#include <QString>

class Calc;

bool loadSkin1(Calc& calc, const QString& skinFolder, short fallback);
bool loadSkin2(Calc& calc, const QString& skinFolder, short fallback);
bool loadSkin3(Calc& calc, const QString& skinFolder, short fallback);
