/*
 * A key-by-key calculator with one pending operation. Digits build EntryText; an operator or
 * equals moves Operand to Accumulator, reads the entry into Operand and lets chet_vemta apply
 * PendingOp, write the tape and put the result back into both EntryText and Operand. The text "0"
 * in PendingOp or KeyOp means no operation. LastKey filters repeated keys, while EntryState tells
 * whether the next digit extends the entry or starts a new one. The words are made from the
 * displayed text, so the display is set before them.
 */
#include "calculator/engine.h"

#include "core/app_settings.h"
#include "core/vemt_object.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kLimit = 1e12;

bool isOperatorCode(int k) {
    return k == vk::Add || k == vk::Subtract || k == vk::OemMinus || k == vk::Multiply || k == vk::Divide ||
           k == vk::Oem2 || k == vk::Oem5;
}

QString operatorOf(int k) {
    switch (k) {
    case vk::Add:
        return QStringLiteral("+");
    case vk::Subtract:
    case vk::OemMinus:
        return QStringLiteral("-");
    case vk::Multiply:
        return QStringLiteral("*");
    default:
        return QStringLiteral("/");
    }
}

// Under the limit; NaN and infinities are not.
bool withinLimit(double v) {
    return std::fabs(v) < kLimit;
}

} // namespace

Engine::Engine(const AppSettings& settings, const int& tapeWidth, const VemtObject* vemt)
    : settings_(settings), tapeWidth_(tapeWidth), vemt_(vemt), format_(vb::NumberFormat::user()) {
    st_.DecimalSep = QString(format_.decimalSep);
}

// The separator held in the state overrides the user's format, and an empty one leaves that format
// as it is. Parsing and printing both come through here, so they agree on it.
vb::NumberFormat Engine::numberFormat() const {
    vb::NumberFormat f = format_;
    if (!st_.DecimalSep.isEmpty()) f.decimalSep = st_.DecimalSep.front();
    return f;
}

// Unreadable text becomes NaN rather than zero. NaN also fails withinLimit, so a result that can't
// be read is handled like an overflow.
double Engine::valueOf(QStringView text) const {
    bool ok = false;
    const double v = vb::numberValue(text, numberFormat(), &ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

QString Engine::plain(double v) const {
    return vb::plainText(v, numberFormat().decimalSep);
}

// FloatPlaces is both the upper bound and the mark of floating mode: a setting at or above it
// gives floating display, a lower one a fixed number of places.
int Engine::places() const {
    return settings_.DecimalPlaces > FloatPlaces ? FloatPlaces : settings_.DecimalPlaces;
}
bool Engine::floatPlaces() const {
    return places() == FloatPlaces;
}
int Engine::width() const {
    return tapeWidth_;
}
int Engine::language() const {
    return settings_.UiLanguage;
}

void Engine::setDisplay(QString text) {
    display_ = std::move(text);
    if (view_) view_->showDisplay(display_);
}

// ---- display forms ----

QString Engine::displayText(double v) const {
    if (floatPlaces()) return plain(vb::roundHalfEven(v, FloatPlaces));
    return vb::fixedText(v, places(), numberFormat());
}

void Engine::OpredPanel() {
    setDisplay(displayText(valueOf(st_.EntryText)));
}

void Engine::OpredPanelCounter() {
    // A result entry (a backspace or another key after "=") keeps its own digits.
    if (!floatPlaces() || st_.EntryState != EntryTyping) {
        OpredPanel();
        return;
    }
    // In floating mode the display follows the typing: FractionDigits keeps the final zero of a
    // typed 1.50, and a point with no digit after it yet is added by hand, as the number alone
    // wouldn't show it.
    const vb::NumberFormat f = numberFormat();
    QString text =
        vb::fixedText(vb::roundHalfEven(valueOf(st_.EntryText), FloatPlaces), st_.FractionDigits, f, false);
    if (st_.PointTyped && st_.FractionDigits == 0) text += f.decimalSep;
    setDisplay(std::move(text));
}

void Engine::Obnul() {
    setDisplay(floatPlaces() ? QStringLiteral("0") : vb::fixedText(0, places(), numberFormat()));
}

void Engine::redraw() {
    OpredPanelCounter();
    UpdateTextVemt();
}

QString Engine::wordsFor(double amount) const {
    if (std::isnan(amount)) amount = 0;
    if (settings_.RoundTextSum != 0) amount = vb::roundHalfEven(amount, 2);
    return vemt_ ? vemt_->Vemt(amount, settings_) : QString();
}

// Reads display_, not EntryText, so call it after the display has been set; otherwise the words
// describe the previous number.
void Engine::UpdateTextVemt() {
    words_ = wordsFor(valueOf(display_));
    if (view_) view_->showWords(words_);
}

// ---- tape writes ----

QString Engine::tapeNumberText(double v) const {
    return displayText(v);
}

void Engine::OpredVrem() {
    tapeText = tapeNumberText(valueOf(st_.EntryText));
}
void Engine::OpredVremWithZnachenie(const double& Znachenie) {
    tapeText = tapeNumberText(Znachenie);
}

// Records whatever EntryText holds at the moment of the call: the operand if called before the
// arithmetic, the result if called after it.
void Engine::list_left() {
    OpredVrem();
    tape_.appendNumber(tapeText, width());
}

void Engine::list_leftWithZnachenie(const double& Znachenie) {
    OpredVremWithZnachenie(Znachenie);
    tape_.appendNumber(tapeText, width());
}

void Engine::list_left_proc() {
    OpredVrem();
    tape_.appendPercent(tapeText, width());
}

void Engine::operatorLine(QStringView sign) {
    tape_.appendOperator(sign, width());
}

void Engine::writeMarker(TapeMarker marker, bool select) {
    tape_.appendMarker(marker, language(), select);
}

// ---- the keypad ----

bool Engine::press(Command command, int keyCode) {
    switch (command) {
    case Command::Engine:
        key_w(keyCode);
        return true;
    case Command::Percent:
        kpr_Clicked();
        return true;
    case Command::ChangeSign:
        Panel_Plus_Minus();
        return true;
    case Command::Reciprocal:
    case Command::Square:
    case Command::SquareRoot:
        // a pending operation is completed first, exactly as the equals key does
        key_w(vk::Return);
        if (command == Command::Reciprocal)
            reciprocalStep();
        else if (command == Command::Square)
            squareStep();
        else
            squareRootStep();
        return true;
    case Command::UndoRedo:
        moveUndoRedo(keyCode);
        return true;
    case Command::MoveTape:
        moveKeyList(keyCode);
        return true;
    default:
        return false;
    }
}

// Each group of keys handles its own state and returns. Without subtotals, 2 + 3 = runs like this:
// the operator stores 2 in Operand and "+" in PendingOp, the digit starts a new entry, and equals
// moves 2 to Accumulator, reads 3 into Operand, computes 5 and clears both operations. A key no
// group accepts, such as a second point, only redraws.
void Engine::key_w(int keyCode) {
    const int k = keyCode;
    const bool subtotals = settings_.TapeSubtotals;

    if (k == vk::Space) { // clear entry
        if (st_.LastKey == k) return;
        st_.LastKey = static_cast<std::uint8_t>(k);
        // Operand and PendingOp survive, so 2 + 3, clear entry, 4 + still adds 4 to 2 and shows 6.
        Obnul();
        st_.EntryText = QStringLiteral("0");
        st_.PointTyped = false;
        UpdateTextVemt();
        st_.KeyOp = QStringLiteral("0");
        return;
    }
    if (k == vk::Escape) { // clear all
        if (st_.LastKey == k) return;
        st_.LastKey = static_cast<std::uint8_t>(k);
        Obnul();
        st_.EntryText = QStringLiteral("0");
        st_.PointTyped = false;
        UpdateTextVemt();
        writeMarker(TapeMarker::ClearStack, true);
        st_.EntryState = EntryTyping;
        st_.Operand = 0;
        st_.Accumulator = 0;
        st_.KeyOp = QStringLiteral("0");
        st_.PendingOp = QStringLiteral("0");
        return;
    }
    if (k == vk::Return || k == vk::OemPlus) {
        if (st_.LastKey == k) return;
        // With subtotals on, equals straight after an operator does nothing. With them off it
        // takes the entry as the second operand too, so 2 + = gives 4.
        if (isOperatorCode(st_.LastKey) && subtotals) return;
        // Without subtotals there must be an operation to complete. With them, equals on a lone
        // number goes on and chet_vemta just records that number on the tape.
        if (!subtotals && (st_.KeyOp == u"0" || st_.PendingOp == u"0")) return;
        st_.LastKey = static_cast<std::uint8_t>(k);
        // chet_vemta ends by copying KeyOp into PendingOp, so KeyOp must hold a valid operation
        // before the call; both are cleared afterwards.
        st_.KeyOp = st_.PendingOp;
        st_.Accumulator = st_.Operand;
        st_.Operand = valueOf(st_.EntryText);
        chet_vemta();
        if (!subtotals) {
            operatorLine(u"=");
            list_left();
        }
        st_.KeyOp = QStringLiteral("0");
        st_.PendingOp = QStringLiteral("0");
        st_.PointTyped = false;
        st_.FractionDigits = 0;
        st_.EntryState = EntryResult;
        return;
    }
    if (isOperatorCode(k)) {
        const QString o = operatorOf(k);
        // A second operator in a row replaces the pending one without calculating: 2 + * 3 = gives
        // 6. The LastKey check that follows stops the entry from being used as an operand again.
        if (st_.EntryState == EntryAfterOperator) st_.PendingOp = o;
        if (isOperatorCode(st_.LastKey)) return;
        st_.LastKey = static_cast<std::uint8_t>(k);
        st_.KeyOp = o;
        st_.EntryState = EntryAfterOperator;
        st_.Accumulator = st_.Operand;
        st_.Operand = valueOf(st_.EntryText);
        st_.PointTyped = false;
        st_.FractionDigits = 0;
        chet_vemta();
        return;
    }
    if (k == vk::Back || k == vk::Delete) {
        st_.LastKey = static_cast<std::uint8_t>(k);
        QString& e = st_.EntryText;
        // With no typed point, the last digit of the whole part goes and any fraction with it: a
        // result of 123.45 becomes 12.
        if (!st_.PointTyped) {
            const qsizetype sep = e.indexOf(st_.DecimalSep);
            double whole = valueOf(sep < 0 ? QStringView(e) : QStringView(e).left(sep));
            if (std::isnan(whole)) whole = std::trunc(valueOf(e));
            e = plain(std::trunc(whole / 10));
        }
        // Removing the only fraction digit takes the separator as well, so this extra chop turns
        // 1.5 into 1 rather than leaving a bare point.
        if (st_.PointTyped && !e.isEmpty() && st_.FractionDigits == 1) e.chop(1);
        if (st_.PointTyped && !e.isEmpty() && st_.FractionDigits > 0) {
            e.chop(1);
            if (--st_.FractionDigits == 0) st_.PointTyped = false;
        }
        // The entry always holds a number.
        if (std::isnan(valueOf(e))) {
            e = QStringLiteral("0");
            st_.PointTyped = false;
            st_.FractionDigits = 0;
        }
        redraw();
        return;
    }
    if ((k == vk::Decimal || k == vk::OemPeriod) && !st_.PointTyped) {
        if (st_.LastKey == k) return;
        st_.LastKey = static_cast<std::uint8_t>(k);
        // After an operator or a result, the point starts a new number from zero instead of
        // extending the old one.
        if (st_.EntryState != EntryTyping) {
            st_.EntryText = QStringLiteral("0");
            st_.EntryState = EntryTyping;
            OpredPanelCounter();
        }
        st_.EntryText += st_.DecimalSep;
        st_.PointTyped = true;
        st_.FractionDigits = 0;
        redraw();
        return;
    }
    const bool mainDigit = k >= vk::Key0 && k <= vk::Key0 + 9;
    const bool padDigit = k >= vk::Numpad0 && k <= vk::Numpad0 + 9;
    if (mainDigit || padDigit) {
        const QChar digit = QLatin1Char(static_cast<char>('0' + (k - (mainDigit ? vk::Key0 : vk::Numpad0))));
        // The digit is tried on a copy first. 999999999999 is still under the limit, but a
        // thirteenth whole digit would pass it and is dropped, leaving the entry as it was.
        if (st_.EntryState == EntryTyping &&
            !withinLimit(vb::roundHalfEven(valueOf(QString(st_.EntryText + digit)), places()))) {
            st_.LastKey = static_cast<std::uint8_t>(k);
            return;
        }
        const bool accept = !st_.PointTyped || st_.FractionDigits < places();
        if (accept) {
            st_.LastKey = static_cast<std::uint8_t>(k);
            if (st_.EntryState != EntryTyping) {
                st_.EntryText = QStringLiteral("0");
                st_.EntryState = EntryTyping;
            }
            // Digits are appended to the initial "0", so the entry may read "05"; the display is
            // built from its value and isn't affected.
            st_.EntryText += digit;
            if (st_.PointTyped) ++st_.FractionDigits;
        }
        redraw();
        return;
    }
    redraw();
}

// Expects the caller to have set Accumulator, Operand and KeyOp while EntryText still holds the
// second operand, because that text goes to the tape before the result replaces it. With no
// pending operation the entry is a first operand: it is recorded and KeyOp becomes pending.
void Engine::chet_vemta() {
    const double a = st_.Accumulator;
    const double b = st_.Operand;
    const QString op = st_.PendingOp;
    if (op == u"0") {
        st_.PendingOp = st_.KeyOp;
        list_left();
        return;
    }
    operatorLine(op);
    list_left();
    if (op == u"+" || op == u"-") {
        st_.EntryText = plain(op == u"+" ? a + b : a - b);
        prov_vemta();
        // A sum is carried on before rounding. Products and quotients are rounded first, so with
        // two places 10 / 3 * 3 goes through 3.33 and ends at 9.99.
        st_.Operand = valueOf(st_.EntryText);
        okrug();
    } else if (op == u"*") {
        st_.EntryText = plain(a * b);
        okrug();
        prov_vemta();
        st_.Operand = valueOf(st_.EntryText);
    } else {
        if (b == 0) {
            writeMarker(TapeMarker::Error, true);
            resetAfterDivideByZero();
            return;
        }
        st_.EntryText = plain(a / b);
        okrug();
        prov_vemta();
        st_.Operand = valueOf(st_.EntryText);
    }
    if (settings_.TapeSubtotals) {
        operatorLine(u"=");
        list_left();
    }
    UpdateTextVemt();
    st_.PendingOp = st_.KeyOp;
}

// Drops the whole calculation but doesn't touch the display; a caller whose display isn't already
// zero has to clear it.
void Engine::resetAfterDivideByZero() {
    st_.EntryText = QStringLiteral("0");
    st_.EntryState = EntryTyping;
    st_.Operand = 0;
    st_.Accumulator = 0;
    st_.KeyOp = QStringLiteral("0");
    st_.PendingOp = QStringLiteral("0");
}

// Must run before Operand receives the result, since Operand is the fallback: 999999999999 + 1
// reaches the limit, so an error is marked and the entry returns to 1. The calculation then
// continues with that value.
void Engine::prov_vemta() {
    if (withinLimit(valueOf(st_.EntryText))) return;
    writeMarker(TapeMarker::Error, false);
    const int errorLine = tape_.count() - 1;
    st_.EntryText = plain(st_.Operand);
    OpredPanel();
    UpdateTextVemt();
    tape_.select(errorLine);
}

void Engine::okrug() {
    const double v = valueOf(st_.EntryText);
    if (!std::isnan(v)) st_.EntryText = plain(vb::roundHalfEven(v, places()));
    OpredPanel();
}

void Engine::kpr_Clicked() {
    st_.KeyOp = st_.PendingOp;
    st_.Accumulator = st_.Operand;
    st_.Operand = valueOf(st_.EntryText);
    const double a = st_.Accumulator;
    const double b = st_.Operand;
    const QString op = st_.PendingOp;
    // With nothing pending there is no base for a percentage, so the entry is only recorded.
    if (op == u"0") {
        list_left();
        return;
    }
    operatorLine(op);
    list_left_proc();
    if (op == u"+" || op == u"-") {
        // The percentage is taken of the first operand: 200 + 10% gives 220 and 200 - 10% gives
        // 180.
        st_.EntryText = plain(op == u"+" ? a * (b / 100 + 1) : a - a * (b / 100));
        prov_vemta();
        st_.Operand = valueOf(st_.EntryText);
        okrug();
    } else {
        // Division by a percentage divides by b + 100, so -100 is refused as well as zero.
        if (op == u"/" && (b == 0 || b + 100 == 0)) {
            writeMarker(TapeMarker::Error, false);
            resetAfterDivideByZero();
            // A zero entry already shows zero; only in the -100 case must the display and words be
            // reset.
            if (b != 0) {
                Obnul();
                UpdateTextVemt();
            }
            return;
        }
        // 200 * 10% gives 20. Division extracts a percentage already included in the amount: 120 /
        // 20% is 120 * 20 / 120, which gives 20.
        st_.EntryText = plain(op == u"*" ? a * b / 100 : a * b / (b + 100));
        okrug();
        prov_vemta();
        st_.Operand = valueOf(st_.EntryText);
        okrug();
    }
    operatorLine(u"=");
    list_left();
    UpdateTextVemt();
    st_.KeyOp = QStringLiteral("0");
    st_.PendingOp = QStringLiteral("0");
    st_.PointTyped = false;
    st_.FractionDigits = 0;
    st_.EntryState = EntryResult;
    st_.LastKey = 0;
}

// ---- unary steps ----

void Engine::unaryEnd() {
    UpdateTextVemt();
    st_.KeyOp = QStringLiteral("0");
    st_.PendingOp = QStringLiteral("0");
    st_.PointTyped = false;
    st_.FractionDigits = 0;
    st_.EntryState = EntryResult;
    st_.LastKey = 0;
    tape_.select(tape_.count() - 1);
}

void Engine::reciprocalStep() {
    const double v = valueOf(st_.EntryText);
    // Zero and unreadable entries are left as they are, with no error line on the tape.
    if (v == 0 || std::isnan(v)) return;
    st_.EntryText = plain(1 / v);
    okrug();
    operatorLine(u"1/x");
    list_left();
    unaryEnd();
}

void Engine::squareStep() {
    const double v = valueOf(st_.EntryText);
    const double square = v * v;
    // The negated comparison rejects NaN too. Exactly 1e12 is accepted here, so 1000000 can be
    // squared, whereas prov_vemta refuses that value.
    if (!(vb::roundHalfEven(square, places()) <= kLimit)) {
        writeMarker(TapeMarker::Error, true);
        return;
    }
    st_.EntryText = plain(square);
    okrug();
    operatorLine(u"x^2");
    list_left();
    unaryEnd();
}

void Engine::squareRootStep() {
    const double v = valueOf(st_.EntryText);
    if (!(v >= 0)) {
        writeMarker(TapeMarker::Error, true);
        return;
    }
    st_.EntryText = plain(std::sqrt(v));
    okrug();
    operatorLine(u"SQR");
    list_left();
    unaryEnd();
}

// ---- sign and places ----

// EntryText := plain text of v. While a number is typed with its point, the point stays
// and PointTyped / FractionDigits follow the new text, so that typing goes on where it was.
void Engine::rebuildEntry(double v) {
    QString text = plain(v);
    if (st_.EntryState == EntryTyping && st_.PointTyped) {
        const qsizetype sep = text.indexOf(st_.DecimalSep);
        if (sep < 0) {
            // A number has no memory of a bare point or final zeros, so the point is put back and
            // the digits recounted: negating 1.50 leaves one fraction digit.
            text += st_.DecimalSep;
            st_.FractionDigits = 0;
        } else {
            st_.FractionDigits = static_cast<std::uint8_t>(text.size() - sep - st_.DecimalSep.size());
        }
    }
    st_.EntryText = std::move(text);
}

void Engine::Panel_Plus_Minus() {
    const double v = valueOf(st_.EntryText);
    // Zero is skipped, so no negative zero gets into the entry.
    if (v != 0 && !std::isnan(v)) {
        rebuildEntry(-v);
        OpredPanel();
        if (st_.EntryState == EntryAfterOperator) {
            // Right after an operator the entry is still the first operand, so Operand must change
            // with it: 5 +, change sign, 3 = gives -2. The new value gets its own tape line.
            st_.Operand = valueOf(st_.EntryText);
            list_left();
        }
    }
    UpdateTextVemt();
}

// Changes the entry alone; the display keeps its old text until it is redrawn.
void Engine::roundEntryToPlaces() {
    const double v = valueOf(st_.EntryText);
    if (!std::isnan(v)) rebuildEntry(vb::roundHalfEven(v, places()));
}

// ---- taking a number ----

void Engine::showTakenNumber(double value) {
    setDisplay(displayText(value));
    // The entry is read back from the display, so calculation goes on with the number shown: at
    // two places 1.239 is taken as 1.24.
    const double shown = valueOf(display_);
    st_.EntryText = plain(std::isnan(shown) ? 0 : shown);
}

void Engine::finishTakenNumber() {
    UpdateTextVemt();
    st_.PointTyped = false;
    st_.FractionDigits = 0;
    st_.EntryState = EntryResult;
    // This value is neither equals nor an operator, so either key is accepted next: 2 +, a taken
    // 7, = gives 9.
    st_.LastKey = 1;
}

void Engine::takeCashTotal(double total) {
    showTakenNumber(total);
    // When RoundTextSum is 1 the words come from the total itself, not the display: with no
    // decimals shown, 12.34 displays as 12 but is still worded as 12.34.
    words_ = wordsFor(settings_.RoundTextSum == 1 ? total : valueOf(display_));
    if (view_) view_->showWords(words_);
    st_.PointTyped = false;
    st_.FractionDigits = 0;
    st_.EntryState = EntryResult;
    // The next operand, as a pasted number is: an operation pending before it takes it.
    st_.LastKey = 1;
}

void Engine::takeNumber(double value) {
    showTakenNumber(value);
    finishTakenNumber();
}

// ---- the tape's commands ----

void Engine::moveKeyList(int keyCode) {
    const int target = tape_.navigationTarget(keyCode);
    if (target != tape_.selected()) tape_.select(target);
}

// No arithmetic is reversed: the step selects another tape line and takes its number as the entry,
// leaving Operand and PendingOp alone.
void Engine::moveUndoRedo(int keyCode) {
    if (tape_.isEmpty()) return;
    int target = -1;
    if (keyCode == vk::Left)
        target = tape_.undoTarget();
    else if (keyCode == vk::Right)
        target = tape_.redoTarget();
    if (target < 0) return;
    tape_.select(target);
    takeTapeNumber();
}

void Engine::alignList() {
    tape_.align(width());
}

// The calculation goes with the tape: a pending operation and its first operand are dropped as
// well.
void Engine::clearList() {
    tape_.clear(language());
    Obnul();
    st_.EntryText = QStringLiteral("0");
    st_.PointTyped = false;
    st_.EntryState = EntryTyping;
    st_.Operand = 0;
    st_.Accumulator = 0;
    st_.KeyOp = QStringLiteral("0");
    st_.PendingOp = QStringLiteral("0");
    UpdateTextVemt();
}

void Engine::takeTapeNumber() {
    const int i = tape_.selected();
    // Operator and marker lines hold no number to take, so selecting one leaves the entry
    // unchanged.
    if (i < 0 || tape_.kind(i) != TapeLineKind::Number) return;
    const double v = valueOf(tape_.text(i));
    if (std::isnan(v)) return;
    takeNumber(v);
}
