#pragma once
// CCash: the cash counter and date calculator. Data flows one way:
//   typing, the spinner, a stored count -> the counts of the window's state (cash_model.h)
//   key release / box left / toolbar / key table -> Razchet -> CashCounter (cash_counter.h)
//   -> row amounts, tool tips, lblTotal, lblVemt
// One instance (AppForms), created hidden the first time it is used; the start-up creates it
// by choosing the currency. Closing it only hides it while the calculator is visible; while
// the calculator is hidden it ends the program.
//
// The window is a composition: its controls come from one table (cash_controls.h) and are
// found by id; the toolbar (cash_toolbar.h), the Count cash page (count_page.h) and the
// Calendar page (calendar_page.h) each own theirs and show the window's state
// (cash_model.h). CCash coordinates them: the load, the close, the page switch and layouts,
// the key preview and the commands (ccash_commands.cpp), the language step (cash_texts.cpp).
// It reaches the other windows through cash/cash_hub.h.
#include "cash/cash_commands.h"
#include "cash/cash_controls.h"
#include "cash/cash_model.h"
#include "cash/control_set.h"
#include "cash/key_chords.h"
#include "core/ini_file.h"

#include <QWidget>
#include <memory>

class CalendarPage;
class CashToolbar;
class CountPage;
class QFrame;
class QTabBar;
class QTimer;
struct RunContext;

namespace cash {
class CashHub;
struct ReportSource;
} // namespace cash

class CCash : public QWidget {
    Q_OBJECT
  public:
    // The other windows through `hub` (the root's).
    CCash(RunContext& ctx, cash::CashHub& hub, QWidget* parent = nullptr);
    ~CCash() override;

    // A control by its id and, in a control array, its index, as the class its row makes (the
    // window itself for CashId::CCash); one that is not in the table stops the program.
    template <class T> T* control(cash::CashId id, int index = 0) const {
        return controls_.get<T>(id, index);
    }

    // ---- the cash counter ----
    void raschetUK();
    void raschetUSA();
    // The full recomputation from zero; running it again changes nothing.
    void Razchet();
    // Writes lblVemt for the amount; RoundTextSum 1 rounds Chislo itself.
    void vemta(double& Chislo);
    int UpDownFromLeftRight(int Znachenie, int UpOrDown) const;
    double cashTotal() const { return model_.counter.CashTotal(); }

    // Item 0 "dollars and cents", 1 "pounds and pence". Choosing an item, by the user or by
    // selectCurrency, runs cmbCashCurrency_Click.
    void selectCurrency(int index);
    void cmbCashCurrency_Click();

    // ---- the shell ----
    // The flat toolbar look: the toolbar's buttons are auto-raised, drawn only under the pointer.
    void SetTBar97();
    cash::Page page() const;
    void selectPage(cash::Page page);
    bool dateTimerRunning() const;

    // ---- texts (cash_texts.cpp) ----
    // The language step's part: the table's column for a language (0 English, else Russian),
    // the row labels and the calculator's cash key.
    void englishCash();
    void russianCash();
    void cashDollarLabels();
    void cashPoundLabels();

    // ---- the remembered state ----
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
    void Form_Load();
    // Reads the remembered state into the window (Cash place and counts, the go-to entries).
    cash::CashWindowState loadCashState();
    cash::CashWindowState stateToSave() const;
    void TS_Click();
    void Form_Resize();
    void cashPageLayout();
    void calendarPageLayout();
    void tmrDate_Timer();

    // ---- the key preview: keys reach the window before the control with the focus ----
    // The widget a key event goes to first: the keyboard grabber, an open popup's focus, or
    // this window's focus widget (the window itself when none has the focus).
    QWidget* keyReceiver() const;
    // A release runs the key table, then the count box's own step when it has the focus.
    void keyUp(const QKeyEvent* event, QObject* watched);

    // ---- reports (ccash_commands.cpp) ----
    // The page, the counts and the Calendar page's fields, read when a command asks.
    cash::ReportSource reportSource();

    RunContext& ctx_;
    cash::CashHub& hub_;
    cash::ControlSet<cash::CashId> controls_;
    cash::CashModel model_;
    bool loaded_ = false;
    bool stateWritten_ = false; // the close skips its write once
    cash::KeyChords keys_;

    QTimer* tmrDate = nullptr;
    QTabBar* TS = nullptr;
    QFrame* tsPane_ = nullptr; // the tab strip's client area, drawn under the frames
    // The parts go before the state they show.
    std::unique_ptr<CashToolbar> toolbar_;
    std::unique_ptr<CountPage> count_;
    std::unique_ptr<CalendarPage> calendar_;
};
