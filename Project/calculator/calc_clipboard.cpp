// Copy and paste through the clipboard, as plain text. The texts themselves are made by
// core/copy_text; this file reads the window's numbers and settings.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/engine.h"
#include "core/copy_text.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/number_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <cmath>

namespace {

QClipboard* clipboard() {
    return QGuiApplication::clipboard();
}

// A pasted number of this magnitude or more is refused with a message.
constexpr double kPasteLimit = 1e12;

// NaN is how valueOf reports a text it can't read as a number; here it counts as 0, so the copies
// and memory commands that take the panel's number get a usable value.
double numberOr0(double v) {
    return std::isnan(v) ? 0 : v;
}

} // namespace

// Used by the number and currency copies. The words copies clear the clipboard in the caller and
// set the text in copyWords instead.
void Calc::putOnClipboard(const QString& text) {
    clipboard()->clear();
    clipboard()->setText(text);
}

double Calc::panelNumber() const {
    return numberOr0(engine_->valueOf(panel_->text()));
}
double Calc::panelMemoNumber() const {
    return numberOr0(engine_->valueOf(panelMemo_->text()));
}

void Calc::copyPanelNumber() {
    putOnClipboard(copytext::numberCopy(panelNumber(), ctx_.settings, copytext::CopySource::Display));
}

void Calc::copyPanelCurrency() {
    putOnClipboard(copytext::currencyCopy(panelNumber(), ctx_.settings, copytext::CopySource::Display));
}

void Calc::copyPanelWords() {
    clipboard()->clear();
    double amount = panelNumber();
    copyWords(amount);
}

void Calc::copyTapeNumber() {
    // the entries are offered only on number lines
    const double v = engine_->valueOf(selectedTapeNumber());
    // Unlike the panel copies, a line that doesn't read as a number is not copied as 0: the
    // clipboard keeps what it held.
    if (!std::isnan(v)) putOnClipboard(copytext::numberCopy(v, ctx_.settings, copytext::CopySource::Tape));
}

void Calc::copyTapeCurrency() {
    const double v = engine_->valueOf(selectedTapeNumber());
    if (!std::isnan(v)) putOnClipboard(copytext::currencyCopy(v, ctx_.settings, copytext::CopySource::Tape));
}

void Calc::copyTapeWords() {
    const double v = engine_->valueOf(selectedTapeNumber());
    // This test comes before the clear, so an unreadable line leaves the clipboard's old content
    // in place.
    if (std::isnan(v)) return;
    clipboard()->clear();
    double amount = v;
    copyWords(amount);
}

// Overwrites amount with the value wordsAmount makes of it under RoundTextSum, so callers pass a
// local variable and not a number that is still in use. The caller has already cleared the
// clipboard.
void Calc::copyWords(double& amount) {
    const AppSettings& s = ctx_.settings;
    amount = copytext::wordsAmount(amount, s.RoundTextSum);
    // The words call gets a copy: the component's write-back must not reach the number parts.
    const QString text = copytext::wordsCopyText(amount, ctx_.vemt.Vemt(amount, s), s);
    clipboard()->setText(text);
}

void Calc::pasteNumber() {
    const AppSettings& s = ctx_.settings;
    const copytext::PasteReading r = copytext::readPaste(clipboard()->text(), s.UiLanguage);
    if (!r.ok) return;
    // The number goes into the engine before its size is checked, so a refusal below has to put
    // the entry back.
    engine_->showTakenNumber(r.value);
    CalcState& st = calcState();
    // The limit is tested on the entry as the engine wrote it, not on r.value, and the sign
    // doesn't matter: 999999999999 passes, while 1000000000000 and -1000000000000 are refused.
    if (std::fabs(numberOr0(engine_->valueOf(st.EntryText))) < kPasteLimit) {
        engine_->finishTakenNumber();
        return;
    }
    if (ctx_.dialogs) {
        if (s.UiLanguage == 0)
            ctx_.dialogs->message(this,
                                  QStringLiteral("Very greater number! Insertion given is not possible"),
                                  QStringLiteral("Mistake of insertion"), platform::MsgIcon::Critical,
                                  platform::MsgButtons::Ok);
        else
            ctx_.dialogs->message(
                this,
                QStringLiteral("Диапозон числа выходит за допустимые значения! Вставка данных не возможна"),
                QStringLiteral("Ошибка вставки"), platform::MsgIcon::Critical, platform::MsgButtons::Ok);
    }
    // Undoes the refused paste by rebuilding the entry from Operand. It runs even when there is no
    // dialog service to show the message.
    st.EntryText = engine_->plain(st.Operand);
    engine_->OpredPanel();
}

// Judges the same clipboard text and language that pasteNumber reads, without touching the engine.
bool Calc::pasteEnabled() const {
    return copytext::pasteOffered(clipboard()->text(), ctx_.settings.UiLanguage);
}
