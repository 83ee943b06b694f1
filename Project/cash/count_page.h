#pragma once
// The Count cash page of the cash window: frm1_1 with the count date and the twelve rows (row
// label, count box, amount), the spinner, and frm1_2 with the currency list, the total and the
// words. It shows the counter of the window's state (cash_model.h) and writes into it what
// is typed; each change that ends in the full recomputation asks the window for it
// (`countsChanged`), and choosing a currency is `currencyClicked`. The window hands it the
// count boxes' keys and focus changes as it sees them (it sees every key first).
#include "cash/cash_controls.h"
#include "cash/control_set.h"

#include <QObject>
#include <array>
#include <span>

class QComboBox;
class QDateEdit;
class QEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace cash {
struct CashModel;
}
namespace platform {
class UpDown;
}

class CountPage : public QObject {
    Q_OBJECT
  public:
    CountPage(const cash::ControlSet<cash::CashId>& controls, cash::CashModel& model, QWidget& window);

    // ---- what the recomputation shows ----
    // The counter's texts in the count boxes, its row amounts and their tool tips.
    void showRows();
    void setTotal(const QString& text); // lblTotal
    void setWords(const QString& text); // lblVemt
    QString words() const;

    // ---- what the load, the language step and the commands set ----
    // The stored counts and count date, as the model holds them.
    void showStored();
    // The twelve row labels, row 1 first (UTF-8); writing row 1 is a relabelling of the page,
    // which recomputes it.
    void setRowLabels(std::span<const char* const> labels);
    // Item 0 "dollars and cents", 1 "pounds and pence"; no click.
    void selectCurrency(int index);
    int currency() const;
    void showCurrencyList(bool shown);
    // The Clear command: the amounts, then the counts, emptied.
    void clear();
    void focusCashDate();
    void setVisible(bool shown);

    // ---- the layouts ----
    // The Count cash page's layout inside a tab strip at `tsLeft` that is `tsWidth` wide.
    void layout(double tsLeft, double tsWidth);
    // The Calendar page's layout step for the hidden frames: `tsWidth` minus their left on
    // each side.
    void fitWidth(double tsWidth);

    // ---- keys and focus, from the window's view of every control ----
    // A typed key in a count box: true when the digits-only filter takes it away.
    bool keyPress(QObject* watched, QKeyEvent* event);
    // A released key (Windows code) of the count box that has the focus.
    void keyUp(QObject* watched, int keyCode);
    // true when the focus event is finished here.
    bool focusIn(QObject* watched, QEvent* event);
    void focusOut(QObject* watched, QEvent* event);

  signals:
    void countsChanged();
    void currencyClicked();

  private:
    void lbl1_Change();
    int rowOf(const QObject* box) const;
    QLineEdit* countBox(int row) const { return txt_[row - 1]; }
    bool isCashDate(const QObject* watched) const;
    // Validate and LostFocus of the box that has the focus.
    void leaveBox();
    void txt_KeyUp(int row, int keyCode);
    void txt_Validate(int row);
    void txt_GotFocus(int row);
    void txt_LostFocus(int row);

    cash::CashModel& model_;
    int focusedRow_ = 0; // the count box that has the focus (0: none)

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
};
