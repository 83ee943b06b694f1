#include "calculator/memory_bank.h"

#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <QRegularExpression>
#include <cmath>

double& MemoryBank::selected() {
    return MemoValues[MemoChoice >= 1 && MemoChoice <= kRegisters ? MemoChoice - 1 : 0];
}

double MemoryBank::selected() const {
    return MemoValues[MemoChoice >= 1 && MemoChoice <= kRegisters ? MemoChoice - 1 : 0];
}

bool MemoryBank::apply(MemoryOp op, double v, int places) {
    // A value that is not finite (none that the display can show) counts as 0.
    // (The rounding of the largest doubles goes past the range: those count as 0 too.)
    double operand = vb::roundHalfEven(v, places);
    if (!std::isfinite(operand)) operand = 0;
    if (operand == 0 && op != MemoryOp::Multiply) return false;
    MemoWork = selected();
    switch (op) {
    case MemoryOp::Add:
        MemoWork += operand;
        break;
    case MemoryOp::Subtract:
        MemoWork -= operand;
        break;
    case MemoryOp::Multiply:
        MemoWork *= operand;
        break;
    case MemoryOp::Divide:
        MemoWork /= operand;
        break;
    }
    MemoWork = vb::roundHalfEven(MemoWork, places);
    // Subtract stores exactly the limit; the others refuse it, and anything not finite.
    const double size = std::fabs(MemoWork);
    if (!std::isfinite(size) || (op == MemoryOp::Subtract ? size > kLimit : size >= kLimit)) return false;
    selected() = MemoWork;
    return true;
}

void MemoryBank::roundAll(int places) {
    for (double& v : MemoValues)
        v = vb::roundHalfEven(v, places);
}

std::int16_t MemoryBank::choiceFromText(QStringView text) {
    double leading = 0;
    try {
        leading = vb::val(text);
    } catch (const vb::VbError&) {
        return 1;
    }
    const auto whole = vb::roundWhole(leading, 1, kRegisters);
    return whole ? static_cast<std::int16_t>(*whole) : std::int16_t{1};
}

double MemoryBank::registerFromText(QStringView text, bool* ok) {
    // Plain number text: digits with at most one mark, an optional exponent.
    static const QRegularExpression plain(QStringLiteral("^\\s*(-?)(\\d*)([.,]?)(\\d*)(E[+-]?\\d+)?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = plain.match(text);
    if (m.hasMatch() && (m.capturedLength(2) > 0 || m.capturedLength(4) > 0)) {
        const QString c = m.captured(1) + m.captured(2) + u'.' + m.captured(4) + m.captured(5);
        bool good = false;
        const double v = c.toDouble(&good);
        if (good && std::isfinite(v)) {
            if (ok) *ok = true;
            return v;
        }
    }
    bool good = false;
    const double v = vb::numberValue(text, vb::NumberFormat::user(), &good);
    if (ok) *ok = good && std::isfinite(v);
    return good && std::isfinite(v) ? v : 0.0;
}
