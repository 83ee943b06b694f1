#pragma once
// AppContext: one run of the program as the root holds it: the records the windows share
// (CalcContext), the platform services, and the windows themselves (AppForms), through
// which one window reaches another. main() builds one; every test builds a fresh one.
#include "app/app_forms.h"
#include "calculator/calc_context.h"

struct AppContext : CalcContext {
    AppForms forms{*this};

    AppContext() { windows = &forms; }

    // The program folder of the running binary.
    static QString defaultProgramDir();
};
