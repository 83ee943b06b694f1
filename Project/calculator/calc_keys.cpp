#include "calculator/calc.h"

#include "core/app_context.h"

void Calc::setupKeys() {}

void Calc::wireKey(PictureKey*) {}
void Calc::keyMouseDown(PictureKey*, Qt::MouseButton, int, int) {}
void Calc::keyMouseUp(PictureKey*, Qt::MouseButton, int, int) {}
void Calc::keyMouseMove(PictureKey*, Qt::MouseButtons, int, int) {}
void Calc::tmrKeySleep_Timer() {}
void Calc::tmrOffAllEffect_Timer() {}
bool Calc::keyIsOn(const PictureKey*) { return false; }
void Calc::defaultLoadSkin() {}
void Calc::offAllPicturesEffect() {}
