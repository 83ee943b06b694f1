#include "calculator/calc.h"

#include "core/app_context.h"
