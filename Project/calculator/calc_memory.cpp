// The memory registers in the window: the memory display and its tool tip, the
// operations with the display's number, the register selectors, the copies, and
// section Memo of TL.INI. The arithmetic and its limits are MemoryBank's.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "calculator/key_table.h"
#include "core/copy_text.h"
#include "core/ini_file.h"
#include "platform/locale/user_locale.h"
#include "platform/vb/number_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

// Reads the registers from the settings file, with "0" as the text to fall back on. A text that
// does not parse leaves its register at the value it had, and the other registers still load.
// IniPath and DecimalPlaces must be set before this runs, since each parsed number is rounded to
// the current number of places.
void Calc::memoryLoad() {
    MemoryBank& m = ctx_.memory;
    for (int n = 1; n <= MemoryBank::kRegisters; ++n) {
        bool ok = false;
        const double v = MemoryBank::registerFromText(
            iniRead(ctx_.settings.IniPath, IniSection::Memo, memoKey(n), QStringLiteral("0")), &ok);
        if (ok) m.value(n) = vb::roundHalfEven(v, ctx_.settings.DecimalPlaces);
    }
    memoryShow();
}

void Calc::memorySave() {
    iniWriteAll(ctx_.settings.IniPath, memoryIniValues());
}

// Builds the list without touching the file, so that memorySave can hand all registers over in a
// single write. The separator is read once, so one list never mixes two of them.
QList<IniValue> Calc::memoryIniValues() const {
    const QChar sep = platform::userDecimalSeparator();
    QList<IniValue> values;
    for (int n = 1; n <= MemoryBank::kRegisters; ++n)
        values.append({IniSection::Memo, memoKey(n), vb::storedText(ctx_.memory.value(n), sep)});
    return values;
}

void Calc::memoryShow() {
    panelMemo_->setText(engine_->displayText(ctx_.memory.selected()));
    updateMemoTip();
}

void Calc::updateMemoTip() {
    // A tool tip set anew is an event even when its text is the same.
    const QString tip = engine_->wordsFor(panelMemoNumber());
    if (panelMemo_->toolTip() != tip) panelMemo_->setToolTip(tip);
}

void Calc::memoryRecall(double value) {
    takeNumber(value);
}

// Clears the selected register alone; the others keep their numbers.
void Calc::memoryClear() {
    ctx_.memory.selected() = 0;
    memoryShow();
}

namespace {

// One operation on the selected register; the display changes only when it is stored.
void operate(Calc& c, MemoryOp op, double value) {
    CalcContext& ctx = c.context();
    if (ctx.memory.apply(op, value, ctx.settings.DecimalPlaces)) c.memoryShow();
}

} // namespace

void Calc::memoryAdd(double value) {
    operate(*this, MemoryOp::Add, value);
}
void Calc::memorySubtract(double value) {
    operate(*this, MemoryOp::Subtract, value);
}
void Calc::memoryMultiply(double value) {
    operate(*this, MemoryOp::Multiply, value);
}
void Calc::memoryDivide(double value) {
    operate(*this, MemoryOp::Divide, value);
}

void Calc::memoryCopyNumber() {
    putOnClipboard(copytext::numberCopy(panelMemoNumber(), ctx_.settings, copytext::CopySource::Memory));
}

void Calc::memoryCopyCurrency() {
    putOnClipboard(copytext::currencyCopy(panelMemoNumber(), ctx_.settings, copytext::CopySource::Memory));
}

void Calc::memoryCopyWords() {
    // The clipboard is emptied before the number is read, so its former content is gone even if
    // copyWords puts nothing there.
    QGuiApplication::clipboard()->clear();
    double amount = panelMemoNumber();
    copyWords(amount);
}

namespace {

// Indexed by register number minus one, so register 3 finds picM3 at index 2. It needs an entry
// for each of MemoryBank::kRegisters.
constexpr KeyId kSelectors[] = {KeyId::picM1, KeyId::picM2, KeyId::picM3, KeyId::picM4};

} // namespace

// Selects a register and leaves the key pictures to offAllPicturesEffect(), for which KeyEffectId
// must already name the selector. A number out of range changes nothing; the check also guards the
// index into kSelectors.
void Calc::memorySelect(int n) {
    if (n < 1 || n > MemoryBank::kRegisters) return;
    ctx_.memory.MemoChoice = static_cast<std::int16_t>(n);
    memoryShow();
    LastEffectId = -1;
    ctx_.keys.KeyEffectId = keyEffectId(kSelectors[n - 1]);
    offAllPicturesEffect();
}

// Unlike memorySelect, sets the selector's picture to state 3 itself and runs
// offAllPicturesEffect() just when the effect was on another key.
void Calc::memorySelectByMenu(int n) {
    if (n < 1 || n > MemoryBank::kRegisters) return;
    ctx_.memory.MemoChoice = static_cast<std::int16_t>(n);
    const int id = keyEffectId(kSelectors[n - 1]);
    key(kSelectors[n - 1])->showState(3);
    if (ctx_.keys.KeyEffectId != id) {
        ctx_.keys.KeyEffectId = id;
        offAllPicturesEffect();
    }
    memoryShow();
}

// The keyboard's way sets state 4 and leaves KeyEffectId as it is.
void Calc::memorySelectByKeyboard(int n) {
    if (n < 1 || n > MemoryBank::kRegisters) return;
    key(kSelectors[n - 1])->showState(4);
    ctx_.memory.MemoChoice = static_cast<std::int16_t>(n);
    memoryShow();
}
