#pragma once
// RunContext: the records of one run that every window shares, and the platform services
// they use. The application root (app/AppContext) builds one per run, every test a fresh
// one, with its own program folder and scripted dialogs. No mutable globals.
#include "core/app_settings.h"
#include "core/report_file.h"
#include "core/vemt_object.h"
#include "core/window_flags.h"

#include <QString>

class WindowHub;
namespace platform {
class Dialogs;
class Keyboard;
class Printer;
class Shell;
} // namespace platform

struct RunContext {
    AppSettings settings;
    ReportFile report;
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
    platform::Printer* printer = nullptr;   // the default printer (platform/printer/printer.h)
    WindowHub* windows = nullptr;           // the other windows, through the root (core/window_hub.h)

    RunContext() = default;
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;
};
