/*
 * Builds the desktop services, puts their addresses into the context, starts the program and runs
 * the event loop until the calculator reports its end.
 */
#include "app/app_context.h"
#include "app/shutdown.h"
#include "app/startup.h"
#include "calculator/calc.h"
#include "platform/keyboard/keyboard.h"
#include "platform/printer/printer.h"
#include "platform/shell/shell.h"
#include "platform/shell/single_instance.h"
#include "platform/ui/dialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends through the calculator's shut-down only, never because some
    // window happened to be the last one closed.
    QApplication::setQuitOnLastWindowClosed(false);

    AppContext ctx;
    platform::QtDialogs dialogs;
    platform::DesktopShell shell;
    ctx.dialogs = &dialogs;
    ctx.shell = &shell;
    platform::QtPrinter printer;
    ctx.printer = &printer;
    const std::unique_ptr<platform::Keyboard> keyboard = platform::systemKeyboard();
    ctx.keyboard = keyboard.get();
    ctx.programDir = AppContext::defaultProgramDir();

    platform::SingleInstance instance(QStringLiteral("Tallimo"));
    StartUpResult started = startUp(ctx, instance);
    if (started.result != StartResult::Running) return 0;

    // Queued, so quit runs from the event loop after the code that emitted programEnded has
    // returned.
    QObject::connect(started.calc.get(), &Calc::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Declared after started, so it is destroyed first, while the calculator it refers to still
    // exists.
    SessionEnd sessionEnd(*started.calc);
    const int rc = app.exec();
    // The windows go while the dialogs, shell, printer and keyboard that the context points to are
    // still alive.
    ctx.forms.destroyWindows();
    return rc;
}
