#include "skin/skin_look.h"
