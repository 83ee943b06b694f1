#include "core/app_settings.h"
