// The Calendar page of the cash window: the date calculator fills frmDate1, frmDate2,
// frmDate3 and frmDateAdd here (its controls named as the language table names them, so the
// language step finds them). Until it does, the page keeps the stored calendar dates as they
// were read, so that a close writes them back unchanged, and its commands do nothing.
#include "cash/ccash.h"

#include <QAction>

struct CalendarPage {
    QDate startDate = QDate::currentDate();
    QDate endDate = QDate::currentDate();
};

void CalendarPageDeleter::operator()(CalendarPage* page) const {
    delete page;
}

void CCash::setupCalendarPage() {
    calendar_.reset(new CalendarPage);
}

void CCash::calendarLoad(const cash::CashWindowState& stored) {
    if (stored.startDate) calendar_->startDate = *stored.startDate;
    if (stored.endDate) calendar_->endDate = *stored.endDate;
}

void CCash::calendarLoadState(const cash::CashWindowState&) {}

void CCash::calendarSaveState(cash::CashWindowState& out) const {
    out.startDate = calendar_->startDate;
    out.endDate = calendar_->endDate;
}

void CCash::layoutStartFrame() {}
void CCash::layoutEndFrame() {}

bool CCash::clipboardHoldsDate() const {
    return false;
}

void CCash::tmrDate_Timer() {
    const bool date = clipboardHoldsDate();
    setButtonEnabled(11, date);
    setButtonEnabled(14, date);
}

void CCash::clearCalendarPage() {}
void CCash::copyStartDate() {}
void CCash::copyEndDate() {}
void CCash::pasteStartDate() {}
void CCash::pasteEndDate() {}
void CCash::startDateToday() {}
void CCash::endDateToday() {}
