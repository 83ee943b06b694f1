/*
 * Keeps the lines of a calculator tape, each with a kind derived from its text, and one selected
 * index, -1 for none. The append functions build padded text and hand it to append, which
 * classifies and stores it; align later repads the stored lines for another width. Changes are
 * made first and then told to the observer, if there is one. The three target functions only
 * compute an index and leave the selection as it is.
 */
#include "calculator/tape.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QStringView, 8> kOperators = {u"=", u"+", u"-", u"*", u"/", u"1/x", u"x^2", u"SQR"};

// English, then Russian, in the order of TapeMarker.
constexpr std::array<QStringView, 4> kMarkersEn = {u"Beginning", u"Clear the stack", u"Clear the list",
                                                   u"Error"};
constexpr std::array<QStringView, 4> kMarkersRu = {u"Начало", u"Сброс", u"Очистка", u"Ошибка"};

// The result is a view into the same buffer, which lets align work out the number of leading
// blanks from its address.
QStringView trimmedBlanks(QStringView t) {
    qsizetype begin = 0, end = t.size();
    while (begin < end && t[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && t[end - 1] == QLatin1Char(' '))
        --end;
    return t.sliced(begin, end - begin);
}

bool isOperatorText(QStringView t) {
    // No entry of kOperators is longer than three characters; a longer one would need this limit
    // raised.
    if (t.size() > 3) return false;
    for (QStringView op : kOperators)
        if (t == op) return true;
    return false;
}

// Moves `size` characters found at `lead` to `newLead`, blanks before them and nothing after,
// in the line's own buffer: a tape aligned back and forth allocates nothing after the first time.
void repad(QString& text, qsizetype lead, qsizetype size, qsizetype newLead) {
    const qsizetype total = newLead + size;
    if (newLead == lead && text.size() == total) return;
    if (newLead <= lead) {
        // The target starts before the source and may overlap it, so the copy runs front to back.
        QChar* d = text.data();
        std::copy(d + lead, d + lead + size, d + newLead); // the blanks before newLead stay
        text.resize(total);
        return;
    }
    // The buffer must hold the new end before the copy, which runs back to front because the
    // ranges may overlap. With lead 1, size 3 and newLead 3, characters 1 to 3 move to 3 to 5, and
    // 1 and 2 become blanks.
    text.resize(std::max(total, text.size()));
    QChar* d = text.data();
    std::copy_backward(d + lead, d + lead + size, d + total);
    std::fill(d + lead, d + newLead, QLatin1Char(' '));
    text.resize(total);
}

// Blanks, then `tail`, in one allocation of the exact size: a long tape holds many lines.
QString blanksThen(qsizetype blanks, QStringView tail) {
    QString out(blanks + tail.size(), QLatin1Char(' '));
    std::copy(tail.begin(), tail.end(), out.begin() + blanks);
    return out;
}

// Right-aligns the text; one that is already too long is kept whole, never cut.
QString padded(QStringView text, qsizetype length) {
    if (text.size() >= length) return text.toString();
    return blanksThen(length - text.size(), text);
}

} // namespace

// Both languages are tried, so markers are still recognised after the language changes.
bool Tape::isMarkerText(QStringView text) {
    for (size_t i = 0; i < kMarkersEn.size(); ++i)
        if (text == kMarkersEn[i] || text == kMarkersRu[i]) return true;
    return false;
}

// Operators are compared without their blanks, but markers and the percent sign are tested on the
// full text: an indented "Error" or a "%" followed by a blank comes out as Number.
TapeLineKind Tape::kindOf(QStringView text) {
    const QStringView t = trimmedBlanks(text);
    for (QStringView op : kOperators)
        if (t == op) return TapeLineKind::Operator;
    if (isMarkerText(text)) return TapeLineKind::Marker;
    if (!text.isEmpty() && text.back() == QLatin1Char('%')) return TapeLineKind::Percent;
    if (t.isEmpty()) return TapeLineKind::Empty;
    return TapeLineKind::Number;
}

QString Tape::markerText(TapeMarker marker, int language) {
    const auto i = static_cast<size_t>(marker);
    return (language == 0 ? kMarkersEn[i] : kMarkersRu[i]).toString();
}

// At width 10, "12.5" gets 7 blanks and its last digit stands at index 10, where operatorLine puts
// its sign. percentLine adds its two characters after that column.
QString Tape::numberLine(const QString& numberText, int width) {
    return padded(numberText, width + 1);
}

QString Tape::percentLine(const QString& numberText, int width) {
    return padded(numberText, width + 1) + QStringLiteral(" %");
}

QString Tape::operatorLine(QStringView sign, int width) {
    return blanksThen(qMax(width, 0), sign);
}

QStringList Tape::lines() const {
    QStringList out;
    out.reserve(count());
    for (const Line& l : lines_)
        out.append(l.text);
    return out;
}

// The observer is told even when the index has not changed.
void Tape::select(int index) {
    if (index < 0 || index >= count()) index = -1;
    selected_ = index;
    if (observer_) observer_->tapeSelected(index);
}

void Tape::append(QString text) {
    // Found before the text is moved into the line.
    const TapeLineKind k = kindOf(text);
    lines_.push_back({std::move(text), k});
    if (observer_) observer_->tapeAppended(count() - 1);
}

void Tape::appendNumber(const QString& numberText, int width) {
    append(numberLine(numberText, width));
    select(count() - 1);
}

void Tape::appendPercent(const QString& numberText, int width) {
    append(percentLine(numberText, width));
    select(count() - 1);
}

void Tape::appendOperator(QStringView sign, int width) {
    append(operatorLine(sign, width));
}

void Tape::appendMarker(TapeMarker marker, int language, bool selectIt) {
    append(markerText(marker, language));
    if (selectIt) select(count() - 1);
}

// The tape is left with one unselected marker line, not empty.
void Tape::clear(int language) {
    lines_.clear();
    lines_.push_back({markerText(TapeMarker::ClearList, language), TapeLineKind::Marker});
    selected_ = -1;
    if (observer_) {
        observer_->tapeReset();
        observer_->tapeSelected(-1);
    }
}

// Compacts in place: kept never runs ahead of the line being read, so no unread line is
// overwritten. Blank lines are dropped and the last remaining line becomes selected.
void Tape::align(int width) {
    std::size_t kept = 0;
    for (Line& l : lines_) {
        const QStringView t = trimmedBlanks(l.text);
        if (t.isEmpty()) continue;
        const qsizetype lead = t.data() - l.text.constData();
        const qsizetype size = t.size();
        // The kind each branch gives is the one kindOf finds in the line it leaves.
        TapeLineKind kind;
        qsizetype newLead;
        if (isMarkerText(t)) {
            kind = TapeLineKind::Marker;
            newLead = 0;
        } else if (t != u"=" && isOperatorText(t)) {
            kind = TapeLineKind::Operator;
            newLead = qMax(width, 0);
        } else if (t.back() == QLatin1Char('%')) {
            kind = TapeLineKind::Percent;
            // The extra 2 makes room for " %": at width 10, "12.5 %" gets 7 blanks, the same as
            // "12.5" alone.
            newLead = qMax<qsizetype>(width + 3 - size, 0);
        } else {
            kind = t == u"=" ? TapeLineKind::Operator : TapeLineKind::Number;
            newLead = qMax<qsizetype>(width + 1 - size, 0);
        }
        Line& out = lines_[kept++];
        // Until a blank line is dropped, out is l itself, and the string must not be moved onto
        // itself.
        if (&out != &l) out.text = std::move(l.text);
        repad(out.text, lead, size, newLead);
        out.kind = kind;
    }
    // Taken before the resize, which makes both counts equal. A drop shifts the indexes, so the
    // observer gets a reset instead of tapeRepadded.
    const bool dropped = kept != lines_.size();
    lines_.resize(kept);
    selected_ = count() - 1;
    if (observer_) {
        if (dropped)
            observer_->tapeReset();
        else
            observer_->tapeRepadded();
        observer_->tapeSelected(selected_);
    }
}

void Tape::truncate(int count) {
    // The first line always survives.
    count = std::max(count, 1);
    if (count >= this->count()) return;
    lines_.resize(static_cast<std::size_t>(count));
    if (selected_ >= count) selected_ = -1;
    if (observer_) {
        observer_->tapeReset();
        observer_->tapeSelected(selected_);
    }
}

// Walks back to the nearest Number line whose text differs from the line just after it, not from
// the selected one. With "5", "+", "5" at 1 to 3 and 3 selected, it skips "+" and gives 1. Index 0
// is never returned.
int Tape::undoTarget() const {
    for (int n = selected_; n > 1; --n) {
        const Line& prev = lines_[static_cast<size_t>(n - 1)];
        if (prev.text == text(n) || prev.kind != TapeLineKind::Number) continue;
        return n - 1;
    }
    return -1;
}

int Tape::redoTarget() const {
    // Otherwise the walk would start at index -1.
    if (selected_ < 0) return -1;
    for (int n = selected_; n + 1 < count(); ++n) {
        const Line& next = lines_[static_cast<size_t>(n + 1)];
        if (next.text == text(n) || next.kind != TapeLineKind::Number) continue;
        return n + 1;
    }
    return -1;
}

int Tape::navigationTarget(int keyCode) const {
    const int c = count();
    const int i = selected_;
    switch (keyCode) {
    case 38:
        return (i > 0 && c > 1) ? i - 1 : i;
    case 40:
        return (i >= 0 && i + 1 != c && c > 1) ? i + 1 : i;
    case 36:
        return c > 1 ? 0 : i;
    case 35:
        return c > 1 ? c - 1 : i;
    case 33:
        // Four lines back: 5 gives 1, while 3 or less gives 0, even on an empty tape.
        return (i > 3 && c > 3) ? i - 4 : 0;
    case 34:
        // With 10 lines, 5 gives 9; from 6 on, fewer than four lines follow, so the last one is
        // taken.
        return (c - i > 4 && c > 3) ? i + 4 : c - 1;
    default:
        return i;
    }
}
