#include "calculator/calc_state.h"
