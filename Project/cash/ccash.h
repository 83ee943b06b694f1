#pragma once
// CCash: the cash counter and date calculator. Data flows one way:
//   count box / spinner / toolbar / key table -> Razchet -> CashCounter (cash_counter.h)
//   -> row amounts, tool tips, lblTotal, lblVemt
// One instance (AppForms), created hidden the first time it is used; the start-up creates it
// by choosing the currency. Closing it only hides it while the calculator is visible; while
// the calculator is hidden it ends the program. Its methods are split into files by concern:
// ccash.cpp (shell, load, close, state, layout), ccash_counter.cpp (count boxes and sums),
// ccash_commands.cpp (toolbar and key table), ccash_calendar.cpp (the Calendar page),
// ccash_reports.cpp (the report commands), cash_texts.cpp (the language step).
#include "cash/cash_commands.h"
#include "cash/cash_counter.h"
#include "cash/cash_state.h"

#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QTimer;
class QToolBar;
struct RunContext;

namespace platform {
class UpDown;
}
namespace cash {
class CashHub;
struct CalendarReportFields;
struct ReportSource;
} // namespace cash

// The Calendar page's own controls and state (ccash_calendar*.cpp).
struct CalendarPage;
struct CalendarPageDeleter {
    void operator()(CalendarPage* page) const;
};

class CCash : public QWidget {
    Q_OBJECT
    friend struct CalendarPage; // the page highlights its fields as the count boxes do
  public:
    // The other windows through `hub` (the root's).
    CCash(RunContext& ctx, cash::CashHub& hub, QWidget* parent = nullptr);
    ~CCash() override;

    // ---- the cash counter (ccash_counter.cpp) ----
    void raschetUK();
    void raschetUSA();
    // The full recomputation from zero; running it again changes nothing.
    void Razchet();
    // Writes lblVemt for the amount; RoundTextSum 1 rounds Chislo itself.
    void vemta(double& Chislo);
    int UpDownFromLeftRight(int Znachenie, int UpOrDown) const;
    double cashTotal() const { return CashTotal; }

    // Item 0 "dollars and cents", 1 "pounds and pence". Choosing an item, by the user or by
    // selectCurrency, runs cmbCashCurrency_Click.
    void selectCurrency(int index);
    void cmbCashCurrency_Click();

    // Row 1 to 12 (nullptr outside).
    QLabel* rowLabel(int row) const;
    QLineEdit* countBox(int row) const;
    QLineEdit* amountBox(int row) const;
    // Writes the caption of row 1 to 12; writing row 1 recomputes the page.
    void setRowLabel(int row, const QString& caption);

    // ---- shell (ccash.cpp) ----
    // The flat toolbar look: the toolbar's buttons are auto-raised, drawn only under the pointer.
    void SetTBar97();
    cash::Page page() const;
    void selectPage(cash::Page page);
    QAction* toolButton(int index) const;
    QAction* toolButton(const char* key) const;
    bool dateTimerRunning() const;

    // ---- texts (cash_texts.cpp) ----
    // The language step's part: the table's column for a language (0 English, else Russian),
    // the row labels and the calculator's cash key.
    void englishCash();
    void russianCash();
    void cashDollarLabels();
    void cashPoundLabels();

    // ---- remembered state (ccash.cpp) ----
    // What the close writes into TL.INI, as the values of one write.
    QList<IniValue> stateIniValues() const;
    // The close without that write: the calculator's shut-down wrote these values with its own.
    void closeStateWritten();

    // ---- commands (ccash_commands.cpp) ----
    void Toolbar_ButtonClick(const QString& key);
    // A released key with the modifier state (Shift 1, Ctrl 2, Alt 4).
    void Form_KeyUp(int keyCode, int shift);
    void runCommand(cash::Command command);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void writeTexts(int language);
    void showCurrencyList(bool shown);

    // ---- shell ----
    void setupToolbar();
    void setupCountPage();
    void Form_Load();
    void cashPageLayout();
    void calendarPageLayout();
    // Reads the remembered state into the window (Cash place and counts, the go-to entries).
    cash::CashWindowState loadCashState();
    cash::CashWindowState stateToSave() const;
    void saveCashState();
    void TS_Click();
    void Form_Resize();
    void setButtonEnabled(int index, bool enabled);
    // Keys reach the window before the control with the focus.
    void watchKeys(QWidget* root);
    // The widget a key event goes to first: the keyboard grabber, an open popup's focus, or
    // this window's focus widget (the window itself when none has the focus).
    QWidget* keyReceiver() const;
    // The window's part of a key: a press is remembered with its modifiers; a release runs
    // the key table with the modifiers held with the key (at its press or at its release).
    void keyDown(const QKeyEvent* event);
    void keyUp(const QKeyEvent* event, int row);
    // Enter with no control taking it presses the Calendar page's default button.
    bool pressDefaultButton();

    // ---- count boxes (ccash_counter.cpp) ----
    int rowOf(const QObject* box) const;
    bool isCashDate(const QObject* watched) const;
    // Validate and LostFocus of the box that has the focus.
    void leaveBox();
    bool countBoxKeyPress(int row, QKeyEvent* event);
    void txt_KeyUp(int row, int keyCode);
    void txt_Validate(int row);
    void txt_GotFocus(int row);
    void txt_LostFocus(int row);
    void ud_Change();
    void highlight(QWidget* field, QLabel* label, bool on);
    void lbl1_Change();
    void showCounter();

    // ---- commands ----
    void closeCashWindow();
    void clearCashPage();
    void copyCashWords();
    void showCalculator();
    void pasteTotalToCalculator();
    void openOptionsFromCash();
    void minimizeWindow();

    // ---- reports (ccash_reports.cpp: cash/report_commands.h on this window's fields) ----
    void previewReport();
    void saveReportFile();
    // The page, the counts and the Calendar page's fields, read when a command asks.
    cash::ReportSource reportSource();
    cash::CalendarReportFields calendarReportFields() const;

    // ---- the Calendar page (ccash_calendar.cpp) ----
    // Builds the page's controls into frmDate1, frmDate2, frmDate3 and frmDateAdd.
    void setupCalendarPage();
    // Load steps 8 to 13: the add boxes, the week's first day, the weekday names, the day-of-year
    // spinners, the period, and the stored dates (from `stored`).
    void calendarLoad(const cash::CashWindowState& stored);
    // The go-to entries that read as dates take the stored texts.
    void calendarLoadState(const cash::CashWindowState& stored);
    // The go-to entries that hold dates and the two calendars' dates, for the close.
    void calendarSaveState(cash::CashWindowState& out) const;
    // Steps of calendarPageLayout inside the start and the end frame (their widths included).
    void layoutStartFrame();
    void layoutEndFrame();
    bool clipboardHoldsDate() const;
    void tmrDate_Timer();
    // The Clear command on the Calendar page (the add boxes to 0; the dates stay).
    void clearCalendarPage();
    void copyStartDate();
    void copyEndDate();
    void pasteStartDate();
    void pasteEndDate();
    void startDateToday();
    void endDateToday();

    RunContext& ctx_;
    cash::CashHub& hub_;
    double CashTotal = 0;
    cash::CashCounter counter_;
    bool loaded_ = false;
    bool stateWritten_ = false; // the close skips its write once
    int focusedRow_ = 0;        // the count box that has the focus (0: none)
    // The last key pressed in the window and the modifiers held at its press.
    struct KeyPress {
        int keyCode = 0;
        int modifiers = 0;
    } lastPress_;

    QToolBar* Toolbar = nullptr;
    std::array<QAction*, 20> buttons_{}; // index 1 to 19
    QTabBar* TS = nullptr;
    QFrame* tsPane_ = nullptr; // the tab strip's client area, drawn under the frames

    // Count cash page
    QGroupBox* frm1_1 = nullptr;
    QGroupBox* frm1_2 = nullptr;
    QLabel* lblCashDate = nullptr;
    QDateEdit* DTPicker3 = nullptr;
    std::array<QLabel*, 12> lbl_{};
    std::array<QLineEdit*, 12> txt_{};
    std::array<QLineEdit*, 12> txtVemta{};
    platform::UpDown* ud = nullptr;
    QComboBox* cmbCashCurrency = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblVemt = nullptr;

    // Calendar page: the frames are the window's, their contents the page's.
    QGroupBox* frmDate1 = nullptr;
    QGroupBox* frmDate2 = nullptr;
    QGroupBox* frmDate3 = nullptr;
    QGroupBox* frmDateAdd = nullptr;
    std::unique_ptr<CalendarPage, CalendarPageDeleter> calendar_;

    QTimer* tmrDate = nullptr;
};
