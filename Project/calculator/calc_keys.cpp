#include "calculator/calc.h"

#include "core/app_context.h"

void Calc::setupKeys() {}
