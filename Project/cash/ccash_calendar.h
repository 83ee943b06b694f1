#pragma once
// The Calendar page of CCash, the date calculator: a start and an end calendar, each a month
// view with a date picker under it, a day-of-year box with its up-down and a week label; the
// results between them; the add/subtract group; the two popup menus with their go-to lists.
//
// Data flow: a changed month view, picker or day box -> its handler -> the other controls of
// that calendar, each written only when its value differs (so the change events that these
// writes raise end) -> computePeriod, which does nothing while both dates equal its last
// run's -> the result boxes. The arithmetic and texts are cash/date_calc.h and date_text.h.
#include "cash/date_calc.h"
#include "cash/date_goto.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <optional>

class CCash;
class QAction;
class QCalendarWidget;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
struct RunContext;

namespace platform {
class UpDown;
}

struct CalendarPage : QObject {
    CalendarPage(CCash& window, RunContext& ctx, QGroupBox* frmDate1, QGroupBox* frmDate3,
                 QGroupBox* frmDate2, QGroupBox* frmDateAdd);

    // One calendar's controls and state, so that each step is written once for both.
    struct Calendar {
        int list = 1; // 1 the start calendar, 2 the end calendar (and their go-to lists)
        QGroupBox* frame = nullptr;
        QCalendarWidget* monthView = nullptr;
        QDateEdit* picker = nullptr;
        QLineEdit* dayBox = nullptr;
        platform::UpDown* upDown = nullptr;
        QLabel* dayLabel = nullptr;
        QLabel* weekLabel = nullptr;
        QLabel* weekNumber = nullptr;
        dates::YearRow* yearRow = nullptr; // its row of YearTable
        int* acceptedDay = nullptr;        // AcceptedStartDay or AcceptedEndDay
        dates::DateGotoList gotoList;      // the captions of its go-to entries
        // Its popup menu (mnuDate1 / mnuDate2) and the items the popup prepares.
        QMenu* menu = nullptr;
        QAction* today = nullptr;
        std::array<QAction*, 4> copyAs{}; // Short, Medium, MediumLong, Long
        QAction* paste = nullptr;
        QAction* addDate = nullptr;
        QAction* gotoSeparator = nullptr;
        std::array<QAction*, dates::DateGotoList::kEntries> gotoEntries{};
    };

    // ---- the page's controls, named as the window's design names them ----
    QCalendarWidget *MonthView1 = nullptr, *MonthView2 = nullptr;
    QDateEdit *DTPicker1 = nullptr, *DTPicker2 = nullptr;
    QLineEdit *txtDate1Day = nullptr, *txtDate2Day = nullptr;
    platform::UpDown *UpDown1 = nullptr, *UpDown2 = nullptr;
    QLabel *lblDate1Day = nullptr, *lblDate2Day = nullptr;
    QLabel *lblDate1Week = nullptr, *lblDate2Week = nullptr;
    QLabel *lblDate1WeekNumber = nullptr, *lblDate2WeekNumber = nullptr;
    QLabel *lblDayBetween1 = nullptr, *lblWeekBetween1 = nullptr;
    QLineEdit *lblDayBetween2 = nullptr, *lblWeekBetween2 = nullptr;
    std::array<QLineEdit*, 7> txt1Name{}, txt1Number{};
    QLineEdit* allDate = nullptr;
    QGroupBox* frmCalendarResult = nullptr;
    QLineEdit *txtAddDay = nullptr, *txtAddMonth = nullptr, *txtAddYear = nullptr;
    QLabel *lblAddDay = nullptr, *lblAddMonth = nullptr, *lblAddYear = nullptr;
    QPushButton *opbAdd = nullptr, *opbSub = nullptr;
    QPushButton *cmbAddCalculate = nullptr, *cmbAddClear = nullptr;
    QMenu *mnuDate1 = nullptr, *mnuDate2 = nullptr;

    // ---- state ----
    std::array<dates::YearRow, 2> YearTable{};
    int AcceptedStartDay = 0;
    int AcceptedEndDay = 0;
    dates::PeriodCalculator period; // ComputedStart, ComputedEnd and the last results
    Calendar start, end;

    // ---- procedures (ccash_calendar.cpp) ----
    void computePeriod();
    void syncStartDate() { sync(start); }
    void syncEndDate() { sync(end); }
    // Load steps 8 to 12, before the stored dates; then step 13 with them.
    void loadPage();
    void applyStoredDates(std::optional<QDate> startDate, std::optional<QDate> endDate);
    void layoutFrame(Calendar& c);
    void cmbAddCalculate_Click();
    void cmbAddClear_Click();

    // ---- menus, go-to lists and the date clipboard (ccash_calendar_menus.cpp) ----
    void buildMenu(Calendar& c);
    // MonthView1_MouseDown, DTPicker1_MouseDown and the end calendar's.
    void openPopup(Calendar& c, bool fromMonthView, QPoint globalPos);
    void prepareGotoMenu(QDate& date, int& list);
    void dateToday(Calendar& c);            // mnuDateToday1_Click, mnuDateToday2_Click and the today keys
    void pasteDate(Calendar& c);            // mnuDatePaste1/2_Click, pasteStartDate, pasteEndDate
    void addDate(Calendar& c);              // mnuDate1AddDate_Click, mnuDate2AddDate_Click
    void gotoEntry(Calendar& c, int index); // mnuDate1goto_Click, mnuDate2goto_Click
    void showGotoCaptions(Calendar& c);
    // The clipboard's text when it holds text of at most 256 characters.
    static std::optional<QString> clipboardText();

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void sync(Calendar& c);
    void yearStep(Calendar& c, bool writeDayBox);
    void showWeek(Calendar& c);
    void MonthView_SelChange(Calendar& c); // MonthView1_SelChange, MonthView2_SelChange
    void DTPicker_Change(Calendar& c);     // DTPicker1_Change, DTPicker2_Change
    void txtDateDay_Change(Calendar& c);   // txtDate1Day_Change, txtDate2Day_Change
    void addBox_Validate(QLineEdit* box);  // txtAddDay/Month/Year_Validate
    void focusHighlight(QObject* watched, bool on);
    // The boxes that select their whole text when they get the focus.
    QLineEdit* selectingBox(QObject* watched) const;
    void watch(QWidget* w);
    void buildCalendar(Calendar& c, QGroupBox* frame, const char* n);
    void buildResults(QGroupBox* frame);
    void buildAddGroup(QGroupBox* frame);

    CCash& window_;
    RunContext& ctx_;
    QGroupBox* frmDate3_ = nullptr;
    double resultsHeight_ = 0;
};
