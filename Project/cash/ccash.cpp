#include "cash/ccash.h"

#include "cash/cash_texts.h"
#include "core/run_context.h"
#include "core/window_hub.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

CCash::CCash(RunContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setWindowTitle(QStringLiteral("Count cash money. Date Calculator"));
    auto* layout = new QVBoxLayout(this);
    cmbCashCurrency = new QComboBox(this);
    cmbCashCurrency->addItem(QStringLiteral("dollars and cents"));
    cmbCashCurrency->addItem(QStringLiteral("pounds and pence"));
    cmbCashCurrency->setCurrentIndex(-1);
    layout->addWidget(cmbCashCurrency);
    QLabel** labels[] = {&lbl1, &lbl2, &lbl3, &lbl4,  &lbl5,  &lbl6,
                         &lbl7, &lbl8, &lbl9, &lbl10, &lbl11, &lbl12};
    for (QLabel** l : labels) {
        *l = new QLabel(this);
        layout->addWidget(*l);
    }
    connect(cmbCashCurrency, &QComboBox::activated, this, [this] { cmbCashCurrency_Click(); });
    loadState();
}

CCash::~CCash() = default;

void CCash::selectCurrency(int index) {
    cmbCashCurrency->setCurrentIndex(index);
    cmbCashCurrency_Click();
}

void CCash::cmbCashCurrency_Click() {
    if (cmbCashCurrency->currentIndex() == 0) {
        ctx_.settings.CashInDollars = true;
        cashDollarLabels(*this);
        raschetUSA();
    } else {
        ctx_.settings.CashInDollars = false;
        cashPoundLabels(*this);
        raschetUK();
    }
}

QLabel* CCash::rowLabel(int row) const {
    QLabel* const labels[] = {lbl1, lbl2, lbl3, lbl4, lbl5, lbl6, lbl7, lbl8, lbl9, lbl10, lbl11, lbl12};
    return row >= 1 && row <= 12 ? labels[row - 1] : nullptr;
}

void CCash::setRowLabel(int row, const QString& caption) {
    if (QLabel* l = rowLabel(row)) {
        l->setText(caption);
        if (row == 1) lbl1_Change();
    }
}

void CCash::lbl1_Change() {
    Razchet();
}

// The count rows and their arithmetic come with the cash page.
void CCash::Razchet() {}
void CCash::raschetUSA() {}
void CCash::raschetUK() {}
void CCash::loadState() {}
void CCash::saveState() {}

void CCash::closeEvent(QCloseEvent* event) {
    ctx_.flags.CashShown = false;
    saveState();
    QWidget* calc = ctx_.windows ? ctx_.windows->calcWindow() : nullptr;
    if (calc && calc->isVisible()) {
        ctx_.windows->cashHidden();
        hide();
        event->ignore();
        return;
    }
    ctx_.vemt.release();
    if (QWidget* preview = ctx_.windows ? ctx_.windows->createdPreview() : nullptr) preview->close();
    // During the calculator's own shut-down this request finds it closing and does nothing.
    if (calc) calc->close();
    event->accept();
}
