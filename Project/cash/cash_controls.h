#pragma once
// The cash window's controls: their typed ids and the one table that creates them, in the
// order of creation (the order of the Tab key). A control array is one id with its index:
// lbl, txt and txtVemta by row 1 to 12 ("lbl1", "txt1", "txtVemta(1)"), txt1Name and
// txt1Number 0 to 6, the tabs of TS 1 and 2, mnuDate1goto and mnuDate2goto 1 to 10.
#include "cash/control_rows.h"

#include <span>

namespace cash {

enum class CashId : std::uint8_t {
    None,
    CCash, // the window
    // the toolbar and its buttons, named by their Key
    Toolbar,
    Exit,
    Calculator,
    Save,
    Clear,
    Copy,
    Paste,
    Copy1,
    Paste1,
    Copy2,
    Paste2,
    Preview,
    Option,
    Help,
    // the tab strip
    TS,
    Tabs,
    // the Count cash page
    frm1_1,
    frm1_2,
    lblCashDate,
    DTPicker3,
    lbl,
    txt,
    txtVemta,
    ud,
    cmbCashCurrency,
    lblTotal,
    lblVemt,
    // the Calendar page: its frames, the results between the calendars, the two calendars
    frmDate1,
    frmDate3,
    frmDate2,
    frmDateAdd,
    lblDayBetween1,
    lblDayBetween2,
    lblWeekBetween1,
    lblWeekBetween2,
    txt1Name,
    txt1Number,
    allDate,
    MonthView1,
    DTPicker1,
    lblDate1Day,
    txtDate1Day,
    UpDown1,
    lblDate1Week,
    lblDate1WeekNumber,
    MonthView2,
    DTPicker2,
    lblDate2Day,
    txtDate2Day,
    UpDown2,
    lblDate2Week,
    lblDate2WeekNumber,
    // the add/subtract group
    frmCalendarResult,
    lblAddDay,
    txtAddDay,
    lblAddMonth,
    txtAddMonth,
    lblAddYear,
    txtAddYear,
    opbAdd,
    opbSub,
    cmbAddCalculate,
    cmbAddClear,
    // the calendars' popup menus
    mnuDate1,
    mnuDateToday1,
    mnuDateCopy1,
    mnuDateCopy1Short,
    mnuDateCopy1Medium,
    mnuDateCopy1MediumLong,
    mnuDateCopy1Long,
    mnuDatePaste1,
    mnuDate1gt,
    mnuDate1AddDate,
    mnuDate1Sep3,
    mnuDate1goto,
    mnuDate2,
    mnuDateToday2,
    mnuDateCopy2,
    mnuDateCopy2Short,
    mnuDateCopy2Medium,
    mnuDateCopy2MediumLong,
    mnuDateCopy2Long,
    mnuDatePaste2,
    mnuDate2gt,
    mnuDate2AddDate,
    mnuDate2Sep4,
    mnuDate2goto,
};

std::span<const ControlRow<CashId>> cashControls();
// The row of a control; nullptr when the table has none.
const ControlRow<CashId>* cashControl(ControlRef<CashId> control);

} // namespace cash
