// The cash window's toolbar and key table, and the small commands that live in the window:
// close, clear, copy the words, show the calculator, paste the total into it, Options, Help.
#include "cash/ccash.h"

#include "cash/cash_hub.h"
#include "core/run_context.h"
#include "core/shell_services.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

void CCash::Toolbar_ButtonClick(const QString& key) {
    // Every command works on the counts as typed.
    if (page() == cash::Page::Count) Razchet();
    runCommand(cash::buttonCommand(key));
}

void CCash::Form_KeyUp(int keyCode, int shift) {
    for (cash::Command c : cash::keyCommands(keyCode, shift, page()))
        runCommand(c);
}

void CCash::runCommand(cash::Command command) {
    using C = cash::Command;
    switch (command) {
    case C::None:
        break;
    case C::Close:
        closeCashWindow();
        break;
    case C::ShowCalculator:
        showCalculator();
        break;
    case C::Save:
        saveReportFile();
        break;
    case C::Clear:
        clearCashPage();
        break;
    case C::CopyWords:
        copyCashWords();
        break;
    case C::PasteTotal:
        pasteTotalToCalculator();
        break;
    case C::CopyStartDate:
        copyStartDate();
        break;
    case C::PasteStartDate:
        pasteStartDate();
        break;
    case C::CopyEndDate:
        copyEndDate();
        break;
    case C::PasteEndDate:
        pasteEndDate();
        break;
    case C::Preview:
        previewReport();
        break;
    case C::Options:
        openOptionsFromCash();
        break;
    case C::Help:
        showHelp(ctx_);
        break;
    case C::Minimize:
        minimizeWindow();
        break;
    case C::FocusCashDate:
        DTPicker3->setFocus(Qt::ShortcutFocusReason);
        break;
    case C::StartToday:
        startDateToday();
        break;
    case C::EndToday:
        endDateToday();
        break;
    }
}

void CCash::closeCashWindow() {
    close();
}

void CCash::clearCashPage() {
    if (page() == cash::Page::Calendar) {
        clearCalendarPage();
        return;
    }
    for (QLineEdit* box : txtVemta)
        box->clear();
    for (QLineEdit* box : txt_)
        box->clear();
    Razchet();
}

void CCash::copyCashWords() {
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(lblVemt->text());
}

void CCash::showCalculator() {
    hub_.showCalculator();
}

void CCash::pasteTotalToCalculator() {
    hub_.takeCashTotal(CashTotal);
}

void CCash::openOptionsFromCash() {
    // The root hides this window and the calculator, stops its timers and shows the dialog.
    hub_.openOptionsFromCash();
}

void CCash::minimizeWindow() {
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
}
