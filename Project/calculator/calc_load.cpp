// Start-up and shut-down of the calculator window: the load event (loadTwo, the first
// show) and the close event (shutDown).
#include "calculator/calc.h"

#include "core/app_context.h"
#include "core/language.h"

#include <QCloseEvent>

void Calc::setupLoad()
{
    // The start-up's hourglass; the first activation returns the default pointer.
    setCursor(Qt::WaitCursor);
    ctx_.forms.calc = this;
}

void Calc::Form_Load()
{
    loadTwo();
    show();
}

void Calc::loadTwo()
{
    setLanguage(ctx_);
}

void Calc::shutDown(bool& cancel)
{
    cancel = false;
}

void Calc::endSession()
{
    if (isShuttingDown())
        return;
    ctx_.flags.CashShown = false;
    close();
}

void Calc::closeEvent(QCloseEvent* event)
{
    if (shutDownRunning_ || shutDownDone_) {
        event->accept();
        return;
    }
    bool cancel = false;
    shutDown(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
