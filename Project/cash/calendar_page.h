#pragma once
// The Calendar page of the cash window, the date calculator: a start and an end calendar in
// frmDate1 and frmDate2, each a month view with a date picker under it, a day-of-year box with
// its up-down and a week label; the results between them in frmDate3; the add/subtract group
// in frmDateAdd; the two popup menus with their go-to lists (calendar_menus.cpp).
//
// Data flow: a changed month view, picker or day box -> its handler -> the calendar's state
// (cash_model.h) and the other controls of that calendar, each written only when its value
// differs (so the change events that these writes raise end) -> computePeriod, which does
// nothing while both dates equal its last run's -> the result boxes. The arithmetic and texts
// are cash/date_calc.h and date_text.h.
#include "cash/calendar_report.h"
#include "cash/cash_controls.h"
#include "cash/control_set.h"
#include "cash/date_goto.h"

#include <QDate>
#include <QObject>
#include <QPoint>
#include <array>
#include <optional>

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

namespace cash {
struct CalendarState;
struct CashModel;
} // namespace cash
namespace platform {
class UpDown;
}

class CalendarPage : public QObject {
    Q_OBJECT
  public:
    CalendarPage(const cash::ControlSet<cash::CashId>& controls, cash::CashModel& model, RunContext& ctx,
                 QWidget& window);

    enum class Side { Start, End };

    // ---- the window's load ----
    // Load steps 8 to 12, before the stored dates; then step 13 with them.
    void loadPage();
    void applyStoredDates(std::optional<QDate> startDate, std::optional<QDate> endDate);
    // The go-to entries' captions as the state holds them.
    void showGotoCaptions();

    // ---- the window's page switch and layout ----
    void setVisible(bool shown);
    // The page's steps of calendarPageLayout (the frames' widths, places and tops, the add
    // group centred); the right edge of the end frame and the bottom of the add group.
    struct Extent {
        double right = 0, bottom = 0;
    };
    Extent layout();

    // ---- commands ----
    // Enter with no control taking it presses the default button, Calculate, while it shows.
    bool pressDefaultButton();
    // The Clear command: the add boxes to 0; the dates stay.
    void cmbAddClear_Click();
    void cmbAddCalculate_Click();
    // The date's short form on the clipboard (the toolbar's and the keys' copies).
    void copyDate(Side side);
    // mnuDatePaste1/2_Click, pasteStartDate, pasteEndDate
    void pasteDate(Side side);
    // mnuDateToday1/2_Click and the today keys
    void dateToday(Side side);
    // The page's fields as they stand, for the calendar report.
    cash::CalendarReportFields reportFields() const;

    // ---- keeping the page in step ----
    void computePeriod();
    void syncStartDate();
    void syncEndDate();

    // The clipboard's text when it holds text of at most 256 characters.
    static std::optional<QString> clipboardText();
    // The clipboard's text reads as a date (any the reader can name, not only a calendar's).
    static bool clipboardHoldsDate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One calendar's controls and its state, so that each step is written once for both.
    struct Calendar {
        int list = 1; // 1 the start calendar, 2 the end calendar (and their go-to lists)
        cash::CalendarState* state = nullptr;
        QGroupBox* frame = nullptr;
        QCalendarWidget* monthView = nullptr;
        QDateEdit* picker = nullptr;
        QLineEdit* dayBox = nullptr;
        platform::UpDown* upDown = nullptr;
        QLabel* dayLabel = nullptr;
        QLabel* weekLabel = nullptr;
        QLabel* weekNumber = nullptr;
        // Its popup menu (mnuDate1 / mnuDate2) and the items the popup prepares.
        QMenu* menu = nullptr;
        QAction* today = nullptr;
        std::array<QAction*, 4> copyAs{}; // Short, Medium, MediumLong, Long
        QAction* paste = nullptr;
        QAction* addDate = nullptr;
        QAction* gotoSeparator = nullptr;
        std::array<QAction*, dates::DateGotoList::kEntries> gotoEntries{};
    };
    // The ids of one calendar's controls and menu.
    struct CalendarIds {
        cash::CashId frame, monthView, picker, dayLabel, dayBox, upDown, weekLabel, weekNumber;
        cash::CashId menu, today, copyShort, copyMedium, copyMediumLong, copyLong, paste, addDate,
            gotoSeparator, gotoEntry;
    };
    static const CalendarIds kStartIds, kEndIds;

    Calendar& calendar(Side side) { return side == Side::Start ? start : end; }
    void bindCalendar(Calendar& c, const CalendarIds& ids, const cash::ControlSet<cash::CashId>& controls);
    void setupCalendar(Calendar& c);
    void setupResults();
    void setupAddGroup();
    void watch(QWidget* w);
    void layoutFrame(Calendar& c);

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

    // ---- menus and go-to lists (calendar_menus.cpp) ----
    void setupMenu(Calendar& c);
    // MonthView1_MouseDown, DTPicker1_MouseDown and the end calendar's.
    void openPopup(Calendar& c, bool fromMonthView, QPoint globalPos);
    void prepareGotoMenu(QDate& date, int& list);
    void addDate(Calendar& c);              // mnuDate1AddDate_Click, mnuDate2AddDate_Click
    void gotoEntry(Calendar& c, int index); // mnuDate1goto_Click, mnuDate2goto_Click
    void showGotoCaptions(Calendar& c);
    void dateToday(Calendar& c);
    void pasteDate(Calendar& c);

    cash::CashModel& model_;
    RunContext& ctx_;
    QWidget& window_;
    Calendar start, end;

    QGroupBox* frmDate3 = nullptr;
    QGroupBox* frmDateAdd = nullptr;
    double resultsHeight_ = 0; // frmDate3's designed height
    QLabel *lblDayBetween1 = nullptr, *lblWeekBetween1 = nullptr;
    QLineEdit *lblDayBetween2 = nullptr, *lblWeekBetween2 = nullptr;
    std::array<QLineEdit*, 7> txt1Name{}, txt1Number{};
    QLineEdit* allDate = nullptr;
    QGroupBox* frmCalendarResult = nullptr;
    QLineEdit *txtAddDay = nullptr, *txtAddMonth = nullptr, *txtAddYear = nullptr;
    QLabel *lblAddDay = nullptr, *lblAddMonth = nullptr, *lblAddYear = nullptr;
    QPushButton *opbAdd = nullptr, *opbSub = nullptr;
    QPushButton *cmbAddCalculate = nullptr, *cmbAddClear = nullptr;
};
