#pragma once
// Tape: the calculator's record of numbers, signs, results and marks, as lines of
// text with their kinds. The engine appends to it, undo and redo and the reports read
// it, alignList re-pads it in place; the ListBox shows it through TapeModel (TapeObserver).
// A line's kind follows from its text alone, so lines of either language are known.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

enum class TapeLineKind : std::uint8_t { Number, Percent, Operator, Marker, Empty };
enum class TapeMarker : std::uint8_t { Beginning, ClearStack, ClearList, Error };

// The view of a tape: told about every change so that it never rebuilds more than changed.
class TapeObserver {
  public:
    virtual ~TapeObserver() = default;
    virtual void tapeAppended(int index) = 0; // one line added at the end
    virtual void tapeRepadded() = 0;          // the same lines, each padded anew
    virtual void tapeReset() = 0;             // every line may have changed
    virtual void tapeSelected(int index) = 0; // -1: no line selected
};

class Tape {
  public:
    struct Line {
        QString text;
        TapeLineKind kind;
    };

    void setObserver(TapeObserver* observer) { observer_ = observer; }

    int count() const { return static_cast<int>(lines_.size()); }
    bool isEmpty() const { return lines_.empty(); }
    const QString& text(int index) const { return lines_[static_cast<size_t>(index)].text; }
    TapeLineKind kind(int index) const { return lines_[static_cast<size_t>(index)].kind; }
    QStringList lines() const;

    int selected() const { return selected_; }
    // -1 or an index outside the tape clears the selection.
    void select(int index);

    // A number line: numberText behind blanks to width + 1 characters (never cut); selected.
    void appendNumber(const QString& numberText, int width);
    // A percent line: the number padded as above, then " %"; selected.
    void appendPercent(const QString& numberText, int width);
    // An operator ("+", "-", "*", "/", "=") or function ("1/x", "x^2", "SQR") line.
    void appendOperator(QStringView sign, int width);
    void appendMarker(TapeMarker marker, int language, bool select);
    // Empties the tape, leaving "Clear the list" (or "Очистка") and no selection.
    void clear(int language);
    // Re-pads every line to width in place, drops empty ones, selects the last line.
    void align(int width);
    // Keeps the first count lines (at least one); the selection stays when it is kept.
    void truncate(int count);

    // The line that undo (back) or redo (forward) would take from the selection, or -1.
    int undoTarget() const;
    int redoTarget() const;
    // The selection after a navigation key (Up 38, Down 40, Home 36, End 35, Page Up 33,
    // Page Down 34), or the present one when no row applies.
    int navigationTarget(int keyCode) const;

    static TapeLineKind kindOf(QStringView text);
    static QString markerText(TapeMarker marker, int language);
    static bool isMarkerText(QStringView text);
    static QString numberLine(const QString& numberText, int width);
    static QString percentLine(const QString& numberText, int width);
    static QString operatorLine(QStringView sign, int width);

  private:
    void append(QString text);

    std::vector<Line> lines_;
    int selected_ = -1;
    TapeObserver* observer_ = nullptr;
};
