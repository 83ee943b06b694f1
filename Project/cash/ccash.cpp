#include "cash/ccash.h"

#include "calculator/calc.h"
#include "cash/preview.h"
#include "core/app_context.h"
#include "core/language.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

CCash::CCash(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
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
        cashDollarLabels(ctx_);
        raschetUSA();
    } else {
        ctx_.settings.CashInDollars = false;
        cashPoundLabels(ctx_);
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
    Calc* calc = ctx_.forms.calc;
    if (calc && calc->isVisible()) {
        {
            calc->key(KeyId::PicCash)->showState(1);
            calc->key(KeyId::PicCash)
                ->setToolTip(ctx_.settings.UiLanguage == 0
                                 ? QStringLiteral("Show cash money and Date Calculator (Ctrl+I)")
                                 : QStringLiteral("Показать расчёт наличных и календарь (Ctrl+I)"));
        }
        hide();
        event->ignore();
        return;
    }
    ctx_.vemt.release();
    if (ctx_.forms.preview) ctx_.forms.preview->close();
    // During the calculator's own shut-down this request finds it closing and does nothing.
    if (calc) calc->close();
    event->accept();
}
