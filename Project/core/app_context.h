#pragma once
// The application context: the shared records of one run and the platform services
// the windows use. main() builds one; every test builds a fresh one, with its own
// program folder and scripted dialogs. No mutable globals.
#include "calculator/calc_state.h"
#include "calculator/key_effects.h"
#include "calculator/memory_bank.h"
#include "core/app_forms.h"
#include "core/app_settings.h"
#include "core/report_file.h"
#include "core/vemt_object.h"
#include "core/window_flags.h"
#include "skin/skin_look.h"

#include <QString>

namespace platform {
class Dialogs;
class Keyboard;
class Shell;
} // namespace platform

struct AppContext {
    AppSettings settings;
    SkinLook skin;
    MemoryBank memory;
    KeyEffects keys;
    ReportFile report;
    AppForms forms;
    VemtObject vemt;
    WindowFlags flags;

    // "Beside the program": TL.INI, Skins/, the help files.
    QString programDir;
    // The application's help file, chosen by the language step (F1 opens it).
    QString HelpFile;

    // Services (not owned; main() and the tests set them).
    platform::Dialogs* dialogs = nullptr;
    platform::Keyboard* keyboard = nullptr; // lock keys and their light; none without X (platform/keyboard)
    platform::Shell* shell = nullptr;       // the desktop's opener (platform/shell/shell.h)

    // The program folder of the running binary.
    static QString defaultProgramDir();
};
