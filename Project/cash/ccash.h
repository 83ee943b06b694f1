#pragma once
// CCash: the cash counter and date calculator. One instance (AppForms), created hidden the
// first time it is used; the start-up creates it by choosing the currency. Closing it only
// hides it while the calculator is visible; while the calculator is hidden it ends the program.
#include <QWidget>

class QComboBox;
class QLabel;
struct RunContext;

class CCash : public QWidget {
    Q_OBJECT
  public:
    explicit CCash(RunContext& ctx, QWidget* parent = nullptr);
    ~CCash() override;

    // Item 0 "dollars and cents", 1 "pounds and pence". Choosing an item, by the user or by
    // selectCurrency, runs cmbCashCurrency_Click.
    QComboBox* cmbCashCurrency = nullptr;
    void selectCurrency(int index);
    void cmbCashCurrency_Click();

    // Denomination labels of the twelve cash rows; writing lbl1 recomputes the page.
    QLabel *lbl1 = nullptr, *lbl2 = nullptr, *lbl3 = nullptr, *lbl4 = nullptr, *lbl5 = nullptr,
           *lbl6 = nullptr, *lbl7 = nullptr, *lbl8 = nullptr, *lbl9 = nullptr, *lbl10 = nullptr,
           *lbl11 = nullptr, *lbl12 = nullptr;
    // Row 1 to 12.
    QLabel* rowLabel(int row) const;
    // Writes the caption of row 1 to 12; a write to row 1 is the page's change event.
    void setRowLabel(int row, const QString& caption);
    void lbl1_Change();

    void Razchet();
    void raschetUSA();
    void raschetUK();

    // The remembered state (sections Cash, Calendar, DateGoto1, DateGoto2 of the settings file).
    void loadState();
    void saveState();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    RunContext& ctx_;
};
