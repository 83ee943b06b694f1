// The Count cash page: the twelve rows, the count boxes' keys and focus, the spinner, the
// count date, the currency list and the recomputation that every change ends in.
#include "cash/ccash.h"

#include "cash/cash_text_rows.h"
#include "core/run_context.h"
#include "platform/keyboard/virtual_keys.h"
#include "platform/ui/twips_place.h"
#include "platform/ui/up_down.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using platform::placeTwips;

namespace {

// Places are in twips. The sixth row starts at 480 + 5 * 270 = 1830 and ends at 2085, just inside
// the frame's height of 2130; a larger pitch or another row would run over the edge.
constexpr double kRowTop = 480, kRowPitch = 270, kRowHeight = 255;
constexpr double kColumnOffset = 3400;

const QColor kHighlight{0, 0, 255};

// A four-digit year in the locale's short date order.
QString fourDigitYear(QString format) {
    // The test comes first because "yyyy" itself contains "yy" and would be doubled. "dd.MM.yy"
    // becomes "dd.MM.yyyy", while "d/M/yyyy" stays as it is.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// Lets the spinner read a box by the same rule as the recomputation, so both see the same count.
int readBox(const QString& text) {
    return cash::readCount(text);
}

} // namespace

// Creates the controls of the page without computing anything. It has to run before Razchet or a
// write of row 1's label, since these use the boxes, amounts and total labels without checking
// that they exist. Qt's default Tab order follows the order of creation.
void CCash::setupCountPage() {
    frm1_1 = new QGroupBox(this);
    frm1_1->setObjectName(QStringLiteral("frm1_1"));
    placeTwips(frm1_1, 110, 900, 6845, 2130);
    frm1_2 = new QGroupBox(this);
    frm1_2->setObjectName(QStringLiteral("frm1_2"));
    placeTwips(frm1_2, 110, 3060, 6845, 1320);

    lblCashDate = new QLabel(QStringLiteral("D&ate"), frm1_1);
    lblCashDate->setObjectName(QStringLiteral("lblCashDate"));
    lblCashDate->setAlignment(Qt::AlignCenter);
    lblCashDate->setFrameShape(QFrame::Box);
    placeTwips(lblCashDate, 120, 150, 600, 270);
    DTPicker3 = new QDateEdit(frm1_1);
    DTPicker3->setObjectName(QStringLiteral("DTPicker3"));
    DTPicker3->setCalendarPopup(true);
    DTPicker3->setDateRange(cash::calendarFirst(), cash::calendarLast());
    DTPicker3->setDisplayFormat(fourDigitYear(locale().dateFormat(QLocale::ShortFormat)));
    DTPicker3->setDate(QDate::currentDate());
    placeTwips(DTPicker3, 780, 120, 1700, 300);
    // The buddy is what makes the "&" in "D&ate" work: the access key moves the focus to the date
    // picker.
    lblCashDate->setBuddy(DTPicker3);

    // The first six rows fill the left column and the rest the right one. For i = 7 the place is x
    // = 3400, y = 480 + 1 * 270 = 750, and the controls are "lbl8", "txt8" and "txtVemta(8)".
    for (int i = 0; i < cash::kRows; ++i) {
        const double x = i < 6 ? 0 : kColumnOffset;
        const double y = kRowTop + (i % 6) * kRowPitch;
        const QString n = QString::number(i + 1);
        auto* label = new QLabel(frm1_1);
        label->setObjectName(QStringLiteral("lbl") + n);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(label, x + 60, y, 1000, kRowHeight);
        auto* box = new QLineEdit(frm1_1);
        box->setObjectName(QStringLiteral("txt") + n);
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(5);
        placeTwips(box, x + 1120, y, 800, kRowHeight);
        auto* amount = new QLineEdit(frm1_1);
        amount->setObjectName(QStringLiteral("txtVemta(%1)").arg(n));
        amount->setReadOnly(true);
        // Amounts are results, so neither Tab nor a click may bring the focus there.
        amount->setFocusPolicy(Qt::NoFocus);
        amount->setAlignment(Qt::AlignRight);
        QPalette p = amount->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        amount->setPalette(p);
        placeTwips(amount, x + 2220, y, 1150, kRowHeight);
        lbl_[i] = label;
        txt_[i] = box;
        txtVemta[i] = amount;
    }
    ud = new platform::UpDown(frm1_1);
    ud->setObjectName(QStringLiteral("ud"));
    ud->setRange(0, cash::kMaxCount);
    ud->setReader(readBox);
    // One spinner serves all the rows; it stays hidden until txt_GotFocus attaches it to a box.
    ud->hide();
    connect(ud, &platform::UpDown::changed, this, [this] { ud_Change(); });

    cmbCashCurrency = new QComboBox(frm1_2);
    cmbCashCurrency->setObjectName(QStringLiteral("cmbCashCurrency"));
    cmbCashCurrency->addItem(QStringLiteral("dollars and cents"), 1);
    cmbCashCurrency->addItem(QStringLiteral("pounds and pence"), 2);
    // Qt selects the first item added to an empty list, so the selection is taken back until a
    // currency is chosen.
    cmbCashCurrency->setCurrentIndex(-1);
    placeTwips(cmbCashCurrency, 120, 120, 2100, 315);
    connect(cmbCashCurrency, &QComboBox::activated, this, [this] { cmbCashCurrency_Click(); });
    lblTotal = new QLabel(frm1_2);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette tp = lblTotal->palette();
    tp.setColor(QPalette::WindowText, QColor(0, 0, 192));
    lblTotal->setPalette(tp);
    QFont tf = lblTotal->font();
    tf.setBold(true);
    lblTotal->setFont(tf);
    placeTwips(lblTotal, 2400, 120, 4325, 315);
    lblVemt = new QLabel(frm1_2);
    lblVemt->setObjectName(QStringLiteral("lblVemt"));
    lblVemt->setAlignment(Qt::AlignCenter);
    lblVemt->setWordWrap(true);
    placeTwips(lblVemt, 210, 450, 6540, 855);
}

// ---- rows ----

QLabel* CCash::rowLabel(int row) const {
    // Rows count from 1 and the arrays from 0. A row outside the range gives nullptr, here and in
    // the two lookups below.
    return row >= 1 && row <= cash::kRows ? lbl_[row - 1] : nullptr;
}
QLineEdit* CCash::countBox(int row) const {
    return row >= 1 && row <= cash::kRows ? txt_[row - 1] : nullptr;
}
QLineEdit* CCash::amountBox(int row) const {
    return row >= 1 && row <= cash::kRows ? txtVemta[row - 1] : nullptr;
}

// The reverse of countBox; 0 means that the object is not a count box.
int CCash::rowOf(const QObject* box) const {
    for (int i = 0; i < cash::kRows; ++i)
        if (txt_[i] == box) return i + 1;
    return 0;
}

void CCash::setRowLabel(int row, const QString& caption) {
    QLabel* l = rowLabel(row);
    if (!l) return;
    l->setText(caption);
    // Every write of row 1 is the page's relabelling; the recomputation from zero may run again.
    if (row == 1) lbl1_Change();
}

void CCash::lbl1_Change() {
    Razchet();
}

// ---- the recomputation ----

void CCash::Razchet() {
    // The boxes are the source: their texts go into the counter, are normalized, multiplied out by
    // the table in force, and shown again by showCounter. Both totals start from zero, so a
    // repeated run adds nothing twice.
    CashTotal = 0;
    counter_.zeroTotal();
    for (int row = 1; row <= cash::kRows; ++row)
        counter_.setText(row, txt_[row - 1]->text());
    counter_.normalizeCounts();
    const AppSettings& s = ctx_.settings;
    switch (cash::tableFor(s.UiLanguage, s.CashInDollars)) {
    case cash::Table::Dollars:
        raschetUSA();
        break;
    case cash::Table::Pounds:
        raschetUK();
        break;
    case cash::Table::Roubles:
        counter_.rowStep(cash::Table::Roubles);
        break;
    // With no table the row step is skipped, but the page is still refreshed below.
    case cash::Table::None:
        break;
    }
    showCounter();
}

void CCash::raschetUSA() {
    counter_.rowStep(cash::Table::Dollars);
}

void CCash::raschetUK() {
    counter_.rowStep(cash::Table::Pounds);
}

// Copies the counter's state to the page. Normalized counts return to the boxes this way, so a
// handler that wants a box blank must clear it after Razchet.
void CCash::showCounter() {
    CashTotal = counter_.CashTotal();
    for (int row = 1; row <= cash::kRows; ++row) {
        QLineEdit* box = txt_[row - 1];
        // Only a changed text is written, so the caret and selection of the box stay.
        if (box->text() != counter_.text(row)) box->setText(counter_.text(row));
        // An empty row loses its old amount and tooltip, which would otherwise remain from the
        // previous count.
        if (counter_.rowEmpty(row)) {
            txtVemta[row - 1]->clear();
            box->setToolTip(QString());
            continue;
        }
        txtVemta[row - 1]->setText(cash::rowAmountText(counter_.rowAmount(row)));
        box->setToolTip(cash::rowToolTipText(counter_.rowAmount(row)));
    }
    // vemta takes a reference it may write to, so it gets a copy and the total shown below stays
    // intact.
    double copy = CashTotal;
    vemta(copy);
    lblTotal->setText(cash::totalText(CashTotal, ctx_.settings));
}

void CCash::vemta(double& Chislo) {
    // When vemtaText returns no value, the words already shown are kept.
    if (auto text = cash::vemtaText(Chislo, ctx_.settings, ctx_.vemt)) lblVemt->setText(*text);
}

int CCash::UpDownFromLeftRight(int Znachenie, int UpOrDown) const {
    return cash::UpDownFromLeftRight(Znachenie, UpOrDown);
}

// ---- the currency list ----

void CCash::selectCurrency(int index) {
    cmbCashCurrency->setCurrentIndex(index);
    // The activated signal comes only from a choice by the user, so a selection made in code has
    // to run the handler itself.
    cmbCashCurrency_Click();
}

void CCash::cmbCashCurrency_Click() {
    // Index 0 is dollars; any other, including -1 for no selection, is taken as pounds.
    const bool dollars = cmbCashCurrency->currentIndex() == 0;
    // Stored before the relabelling, because setRowLabel recomputes on row 1 and Razchet picks its
    // table from this setting.
    ctx_.settings.CashInDollars = dollars;
    if (dollars)
        cashDollarLabels();
    else
        cashPoundLabels();
    Razchet();
}

// ---- count boxes ----

bool CCash::countBoxKeyPress(int, QKeyEvent* event) {
    // Keys that type no character (arrows, Delete, Tab's focus move) are no KeyPress.
    const QString text = event->text();
    // Tab and Delete are named because they can carry a control character as their text. The empty
    // test also makes the text.at(0) below valid.
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
        event->key() == Qt::Key_Delete)
        return false;
    return cash::digitKeyFilter(text.at(0).unicode()) == 0;
}

void CCash::txt_KeyUp(int row, int keyCode) {
    QLineEdit* box = countBox(row);
    if (keyCode == vk::Down || keyCode == vk::Return) {
        // Wraps at the end: with twelve rows, row 3 goes to 3 % 12 + 1 = 4 and row 12 to 12 % 12 +
        // 1 = 1. Up does the reverse, from row 1 to row 12.
        countBox(row % cash::kRows + 1)->setFocus(Qt::OtherFocusReason);
    } else if (keyCode == vk::Up) {
        countBox(row == 1 ? cash::kRows : row - 1)->setFocus(Qt::OtherFocusReason);
    } else if (keyCode == vk::PageUp || keyCode == vk::PageDown) {
        const int n = cash::readCount(box->text());
        // The key code itself tells UpDownFromLeftRight the direction. The new count is only
        // written to the box; Razchet below reads it from there.
        box->setText(QString::number(UpDownFromLeftRight(n, keyCode)));
    }
    Razchet();
}

// Replaces what was typed by the number read from it, recomputes, and leaves a zero count blank.
// The clearing comes last because Razchet may write the counter's text back into the box.
void CCash::txt_Validate(int row) {
    QLineEdit* box = countBox(row);
    const QString text = QString::number(cash::readCount(box->text()));
    if (box->text() != text) box->setText(text);
    Razchet();
    if (cash::readCount(box->text()) == 0) box->clear();
}

void CCash::txt_GotFocus(int row) {
    QLineEdit* box = countBox(row);
    highlight(box, rowLabel(row), true);
    ud->setBuddy(box);
    const auto p = platform::twipsOf(box);
    // The spinner goes at the box's right edge. In the left column that is 1120 + 800 = 1920, and
    // its width of 240 ends at 2160, short of the amount at 2220.
    placeTwips(ud, p.left + p.width, p.top, 240, p.height);
    ud->show();
    ud->raise();
    // With the old count selected, the first digit typed replaces it.
    box->setSelection(0, int(box->text().size()));
}

void CCash::txt_LostFocus(int row) {
    QLineEdit* box = countBox(row);
    highlight(box, rowLabel(row), false);
    // The spinner is detached before the box is recomputed and perhaps cleared, so it no longer
    // refers to a box without the focus.
    ud->setBuddy(nullptr);
    ud->hide();
    Razchet();
    if (cash::readCount(box->text()) == 0) box->clear();
}

void CCash::ud_Change() {
    Razchet();
}

void CCash::highlight(QWidget* field, QLabel* label, bool on) {
    for (QWidget* w : {field, static_cast<QWidget*>(label)}) {
        if (!w) continue;
        if (!on) {
            // An empty palette returns the widget to its inherited colours; any palette set on it
            // by other code is lost as well.
            w->setPalette(QPalette());
            continue;
        }
        QPalette p = w->palette();
        // A line edit draws with Text and a label with WindowText; setting both lets one loop
        // serve either.
        p.setColor(QPalette::Text, kHighlight);
        p.setColor(QPalette::WindowText, kHighlight);
        w->setPalette(p);
    }
}
