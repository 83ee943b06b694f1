// The cash window's toolbar and key table, and the commands they run: the small ones that live
// in the window (close, clear, copy the words, show the calculator, paste the total into it,
// Options, Help, minimize) and the report commands of the selected page (cash/report_commands.h).
#include "cash/ccash.h"

#include "cash/calendar_page.h"
#include "cash/cash_hub.h"
#include "cash/count_page.h"
#include "cash/report_commands.h"
#include "core/run_context.h"
#include "core/shell_services.h"

#include <QClipboard>
#include <QGuiApplication>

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
    using Side = CalendarPage::Side;
    switch (command) {
    case C::None:
        break;
    case C::Close: // closeCashWindow: the close hides the window or ends the program
        close();
        break;
    case C::ShowCalculator: // showCalculator
        hub_.showCalculator();
        break;
    case C::Save: // saveReportFile
        cash::saveReportFile(ctx_, *this, reportSource());
        break;
    case C::Clear: // clearCashPage
        if (page() == cash::Page::Calendar) {
            calendar_->cmbAddClear_Click();
            break;
        }
        count_->clear();
        Razchet();
        break;
    case C::CopyWords: { // copyCashWords
        QClipboard* clip = QGuiApplication::clipboard();
        clip->clear();
        clip->setText(count_->words());
        break;
    }
    case C::PasteTotal: // pasteTotalToCalculator
        hub_.takeCashTotal(cashTotal());
        break;
    case C::CopyStartDate:
        calendar_->copyDate(Side::Start);
        break;
    case C::PasteStartDate: // pasteStartDate
        calendar_->pasteDate(Side::Start);
        break;
    case C::CopyEndDate:
        calendar_->copyDate(Side::End);
        break;
    case C::PasteEndDate: // pasteEndDate
        calendar_->pasteDate(Side::End);
        break;
    case C::Preview: // previewReport
        cash::previewReport(ctx_, hub_.reportPreview(), *this, reportSource());
        break;
    case C::Options: // openOptionsFromCash: the root hides the windows and shows the dialog
        hub_.openOptionsFromCash();
        break;
    case C::Help:
        showHelp(ctx_);
        break;
    case C::Minimize:
        setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
        break;
    case C::FocusCashDate:
        count_->focusCashDate();
        break;
    case C::StartToday:
        calendar_->dateToday(Side::Start);
        break;
    case C::EndToday:
        calendar_->dateToday(Side::End);
        break;
    }
}

cash::ReportSource CCash::reportSource() {
    cash::ReportSource source;
    source.calendarPage = [this] { return page() == cash::Page::Calendar; };
    // The exact total in hundredths, so that nothing counted is exactly zero.
    source.cashTotal = [this] { return model_.counter.totalHundredths(); };
    source.cashFields = [this] {
        cash::CashReportFields f;
        f.dollars = ctx_.settings.CashInDollars;
        f.date = model_.cashDate;
        for (int row = 1; row <= cash::kRows; ++row)
            f.counts[row - 1] = cash::readCount(model_.counter.text(row));
        f.totalHundredths = model_.counter.totalHundredths();
        return f;
    };
    source.calendarFields = [this] { return calendar_->reportFields(); };
    return source;
}
