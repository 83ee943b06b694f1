/*
 * Gives the context its dialogs and program folder before the calculator is built on it, then runs
 * Qt's event loop.
 */
#include "calculator/calc.h"
#include "core/app_context.h"
#include "platform/ui/dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppContext ctx;
    platform::QtDialogs dialogs;
    ctx.dialogs = &dialogs;
    ctx.programDir = AppContext::defaultProgramDir();
    Calc calc(ctx);
    calc.resize(244, 463);
    calc.show();
    return app.exec();
}
