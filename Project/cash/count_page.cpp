// The Count cash page: the twelve rows, the count boxes' keys and focus, the spinner, the
// count date and the currency list; what the recomputation shows.
#include "cash/count_page.h"

#include "cash/cash_model.h"
#include "cash/field_highlight.h"
#include "platform/keyboard/virtual_keys.h"
#include "platform/ui/twips_place.h"
#include "platform/ui/up_down.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using cash::CashId;
using platform::placeTwips;
using platform::twipsOf;

namespace {

// A four-digit year in the locale's short date order.
QString fourDigitYear(QString format) {
    // A short format such as dd/MM/yy becomes dd/MM/yyyy. The test has to come first: replacing
    // each yy in a format that already has yyyy would make eight letters of it.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// Handed to the spinner in the constructor, so that it reads a box by the same rule as the key and
// validate handlers here.
int readBox(const QString& text) {
    return cash::readCount(text);
}

// A popup (the box's own menu) or another window taking the focus for a while moves no focus
// within the window.
bool focusMoves(const QEvent* event) {
    // The cast holds for focus events alone, so a caller must pass no other kind.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

// A control that is absent or of another class stops the program inside `get`, so the pointers are
// used without checks from here on. The controls, the model and the window must outlive the page,
// which keeps only pointers and a reference.
CountPage::CountPage(const cash::ControlSet<CashId>& controls, cash::CashModel& model, QWidget& window)
    : model_(model), frm1_1(controls.get<QGroupBox>(CashId::frm1_1)),
      frm1_2(controls.get<QGroupBox>(CashId::frm1_2)), lblCashDate(controls.get<QLabel>(CashId::lblCashDate)),
      DTPicker3(controls.get<QDateEdit>(CashId::DTPicker3)), ud(controls.get<platform::UpDown>(CashId::ud)),
      cmbCashCurrency(controls.get<QComboBox>(CashId::cmbCashCurrency)),
      lblTotal(controls.get<QLabel>(CashId::lblTotal)), lblVemt(controls.get<QLabel>(CashId::lblVemt)) {
    lblCashDate->setAlignment(Qt::AlignCenter);
    lblCashDate->setFrameShape(QFrame::Box);
    DTPicker3->setCalendarPopup(true);
    DTPicker3->setDateRange(cash::calendarFirst(), cash::calendarLast());
    DTPicker3->setDisplayFormat(fourDigitYear(window.locale().dateFormat(QLocale::ShortFormat)));
    DTPicker3->setDate(QDate::currentDate());
    lblCashDate->setBuddy(DTPicker3);
    // The signal is connected only after this, so today's date is copied by hand. Later changes,
    // including the one showStored makes, reach the model through dateChanged.
    model_.cashDate = DTPicker3->date();
    connect(DTPicker3, &QDateEdit::dateChanged, this, [this](QDate date) { model_.cashDate = date; });

    for (int row = 1; row <= cash::kRows; ++row) {
        QLabel* label = lbl_[row - 1] = controls.get<QLabel>(CashId::lbl, row);
        QLineEdit* box = txt_[row - 1] = controls.get<QLineEdit>(CashId::txt, row);
        QLineEdit* amount = txtVemta[row - 1] = controls.get<QLineEdit>(CashId::txtVemta, row);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(cash::kCountLength);
        amount->setReadOnly(true);
        // Tab and clicks pass over the amounts, so focus goes from one count box to another.
        amount->setFocusPolicy(Qt::NoFocus);
        amount->setAlignment(Qt::AlignRight);
        QPalette p = amount->palette();
        p.setColor(QPalette::Base, window.palette().color(QPalette::Window));
        amount->setPalette(p);
        // The counts as typed are the state's; the recomputation reads them from there.
        connect(box, &QLineEdit::textChanged, this,
                [this, row](const QString& text) { model_.counter.setText(row, text); });
    }
    ud->setRange(0, cash::kMaxCount);
    ud->setReader(readBox);
    // It stays hidden until a count box gets the focus; txt_GotFocus then attaches and places it.
    ud->hide();
    connect(ud, &platform::UpDown::changed, this, [this] { emit countsChanged(); }); // ud_Change

    cmbCashCurrency->addItem(QStringLiteral("dollars and cents"), 1);
    cmbCashCurrency->addItem(QStringLiteral("pounds and pence"), 2);
    // Adding the first item to an empty combo box selects it, so the choice is taken back and
    // currency() gives -1 until one is made.
    cmbCashCurrency->setCurrentIndex(-1);
    // `activated` comes from the user's choice alone, so selectCurrency sets the index without
    // raising currencyClicked.
    connect(cmbCashCurrency, &QComboBox::activated, this, [this] { emit currencyClicked(); });
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette tp = lblTotal->palette();
    tp.setColor(QPalette::WindowText, QColor(0, 0, 192));
    lblTotal->setPalette(tp);
    QFont tf = lblTotal->font();
    tf.setBold(true);
    lblTotal->setFont(tf);
    lblVemt->setAlignment(Qt::AlignCenter);
    lblVemt->setWordWrap(true);
}

// ---- what the recomputation shows ----

void CountPage::showRows() {
    const cash::CashCounter& counter = model_.counter;
    for (int row = 1; row <= cash::kRows; ++row) {
        QLineEdit* box = txt_[row - 1];
        // Only a changed text is written, so the caret and selection of the box stay.
        const QString text = counter.text(row);
        // A write here emits textChanged, whose handler puts the same text back into the counter.
        if (box->text() != text) box->setText(text);
        // An empty row shows no amount and no tool tip rather than a zero amount.
        if (counter.rowEmpty(row)) {
            txtVemta[row - 1]->clear();
            box->setToolTip(QString());
            continue;
        }
        txtVemta[row - 1]->setText(cash::rowAmountText(counter.rowAmount(row)));
        box->setToolTip(cash::rowToolTipText(counter.rowAmount(row)));
    }
}

void CountPage::setTotal(const QString& text) {
    lblTotal->setText(text);
}

void CountPage::setWords(const QString& text) {
    lblVemt->setText(text);
}

QString CountPage::words() const {
    return lblVemt->text();
}

// ---- the load, the language step and the commands ----

void CountPage::showStored() {
    // Each row is read just before it is written, so the textChanged handler only stores back what
    // the model already holds. Nothing here emits countsChanged: the amounts and the total wait
    // for the caller's recomputation.
    for (int row = 1; row <= cash::kRows; ++row)
        txt_[row - 1]->setText(model_.counter.text(row));
    DTPicker3->setDate(model_.cashDate);
}

// The span must hold at least twelve labels, since its length is not checked. The signal goes out
// right after row 1, while rows 2 to 12 still have their former labels.
void CountPage::setRowLabels(std::span<const char* const> labels) {
    for (int row = 1; row <= cash::kRows; ++row) {
        lbl_[row - 1]->setText(QString::fromUtf8(labels[row - 1]));
        if (row == 1) lbl1_Change();
    }
}

// Every write of row 1 is the page's relabelling; the recomputation from zero may run again.
void CountPage::lbl1_Change() {
    emit countsChanged();
}

void CountPage::selectCurrency(int index) {
    cmbCashCurrency->setCurrentIndex(index);
}

int CountPage::currency() const {
    return cmbCashCurrency->currentIndex();
}

void CountPage::showCurrencyList(bool shown) {
    cmbCashCurrency->setVisible(shown);
}

// Emptying the count boxes also empties the model's counts through textChanged. The amounts have
// no such link and are cleared directly, and no recomputation is asked for here.
void CountPage::clear() {
    for (QLineEdit* box : txtVemta)
        box->clear();
    for (QLineEdit* box : txt_)
        box->clear();
}

void CountPage::focusCashDate() {
    DTPicker3->setFocus(Qt::ShortcutFocusReason);
}

void CountPage::setVisible(bool shown) {
    frm1_1->setVisible(shown);
    frm1_2->setVisible(shown);
}

// ---- layouts ----

void CountPage::layout(double tsLeft, double tsWidth) {
    // With tsLeft 100 and tsWidth 9000, both frames start at 150 and are 8900 wide, which leaves
    // 50 twips on each side.
    for (QGroupBox* f : {frm1_1, frm1_2}) {
        const auto p = twipsOf(f);
        placeTwips(f, tsLeft + 50, p.top, tsWidth - 100, p.height);
    }
    // Read after the loop, because the words take their width from the frame's new one: 8900 gives
    // 8700.
    const auto f1 = twipsOf(frm1_1);
    const auto v = twipsOf(lblVemt);
    placeTwips(lblVemt, f1.left + 100, v.top, f1.width - 200, v.height);
    // The total sits at the right end of its frame, across from the currency list.
    const auto f2 = twipsOf(frm1_2);
    const auto t = twipsOf(lblTotal);
    // For a frame 8900 wide the total is 6380 wide and ends at 8780, 120 short of the frame's
    // right edge.
    placeTwips(lblTotal, 2400, t.top, f2.width - 2400 - 120, t.height);
}

// The left edge is kept and repeated as the right margin: a frame at 150 in a width of 9000
// becomes 8700 wide.
void CountPage::fitWidth(double tsWidth) {
    for (QGroupBox* f : {frm1_1, frm1_2}) {
        const auto p = twipsOf(f);
        placeTwips(f, p.left, p.top, tsWidth - 2 * p.left, p.height);
    }
}

// ---- count boxes ----

int CountPage::rowOf(const QObject* box) const {
    // Only addresses are compared, so any watched object may be passed. Rows count from 1, which
    // leaves 0 to mean "not a count box".
    for (int i = 0; i < cash::kRows; ++i)
        if (txt_[i] == box) return i + 1;
    return 0;
}

bool CountPage::isCashDate(const QObject* watched) const {
    // A date edit takes its typing in a line edit that is its child, so events of a direct child
    // count as the date's.
    return watched == DTPicker3 || watched->parent() == DTPicker3;
}

bool CountPage::keyPress(QObject* watched, QKeyEvent* event) {
    if (rowOf(watched) == 0) return false;
    // Keys that type no character (arrows, Delete, Tab's focus move) are no KeyPress.
    const QString text = event->text();
    // Tab and Delete can carry a control character as their text, so they are named besides the
    // empty-text test.
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
        event->key() == Qt::Key_Delete)
        return false;
    return cash::digitKeyFilter(text.at(0).unicode()) == 0;
}

void CountPage::keyUp(QObject* watched, int keyCode) {
    const int row = rowOf(watched);
    // A release for a box that no longer has the focus is dropped, so it neither moves the focus
    // nor recomputes.
    if (row > 0 && countBox(row)->hasFocus()) txt_KeyUp(row, keyCode);
}

bool CountPage::focusIn(QObject* watched, QEvent* event) {
    const int row = rowOf(watched);
    // A box left while the window was inactive is left now.
    if (focusedRow_ && row != focusedRow_) leaveBox();
    // When the window becomes active again with the same box focused, the row equals focusedRow_
    // and the box keeps its selection, because focusOut did not count that as leaving.
    if (row > 0 && row != focusedRow_) {
        // The box's own focus handling first, so that the selection made here stays.
        watched->event(event);
        // Calling event() directly goes past the event filters, so this function is not entered
        // again. Returning true afterwards keeps the box from handling the same event twice.
        focusedRow_ = row;
        txt_GotFocus(row);
        return true;
    }
    if (isCashDate(watched)) cash::highlight(nullptr, lblCashDate, true);
    return false;
}

void CountPage::focusOut(QObject* watched, QEvent* event) {
    if (!focusMoves(event)) return;
    const int row = rowOf(watched);
    // focusedRow_ is compared so that a box already left through focusIn is not left a second
    // time.
    if (row > 0 && row == focusedRow_)
        leaveBox();
    else if (isCashDate(watched))
        cash::highlight(nullptr, lblCashDate, false);
}

void CountPage::leaveBox() {
    const int row = focusedRow_;
    // Reset before the handlers run: they emit countsChanged, and a focus change made by a slot
    // must not leave the same box again.
    focusedRow_ = 0;
    txt_Validate(row);
    txt_LostFocus(row);
}

void CountPage::txt_KeyUp(int row, int keyCode) {
    QLineEdit* box = countBox(row);
    if (keyCode == vk::Down || keyCode == vk::Return) {
        // The rows form a ring: from 5 to 6, and from 12 to 12 % 12 + 1 = 1. Up goes the other
        // way, from 1 to 12.
        countBox(row % cash::kRows + 1)->setFocus(Qt::OtherFocusReason);
    } else if (keyCode == vk::Up) {
        countBox(row == 1 ? cash::kRows : row - 1)->setFocus(Qt::OtherFocusReason);
    } else if (keyCode == vk::PageUp || keyCode == vk::PageDown) {
        const int n = cash::readCount(box->text());
        // The new text reaches the counter through textChanged, so the signal below recomputes
        // with the new count.
        box->setText(QString::number(cash::UpDownFromLeftRight(n, keyCode)));
    }
    // Sent for every released key, plain digits included; this is how typing reaches the total.
    // After a move it comes once the old box has been left and the new one entered.
    emit countsChanged();
}

void CountPage::txt_Validate(int row) {
    QLineEdit* box = countBox(row);
    const QString text = QString::number(cash::readCount(box->text()));
    // The text becomes the plain form of the number read from it, and the recomputation sees that
    // form.
    if (box->text() != text) box->setText(text);
    emit countsChanged();
    // Read afresh, since a slot may have rewritten the box. A zero count is left as an empty box.
    if (cash::readCount(box->text()) == 0) box->clear();
}

void CountPage::txt_GotFocus(int row) {
    QLineEdit* box = countBox(row);
    cash::highlight(box, lbl_[row - 1], true);
    ud->setBuddy(box);
    const auto p = twipsOf(box);
    // The spinner sits against the box's right edge, 240 twips wide and as high as the box.
    placeTwips(ud, p.left + p.width, p.top, 240, p.height);
    ud->show();
    ud->raise();
    // The whole count is selected, so the first digit typed replaces it.
    box->setSelection(0, int(box->text().size()));
}

void CountPage::txt_LostFocus(int row) {
    QLineEdit* box = countBox(row);
    cash::highlight(box, lbl_[row - 1], false);
    // Detached before it is hidden, so the spinner no longer refers to the box that was left.
    ud->setBuddy(nullptr);
    ud->hide();
    emit countsChanged();
    if (cash::readCount(box->text()) == 0) box->clear();
}
