/*
 * Collects lines in memory and hands them to lastDocument when the document ends.
 */
#include "support/fake_printer.h"

namespace testing_support {

bool FakePrinter::setFontSize(double points) {
    if (!present) return false;
    fontSize = points;
    return true;
}

bool FakePrinter::setFontName(const QString& family) {
    if (!present) return false;
    fontName = family;
    return true;
}

bool FakePrinter::printLine(const QString& text) {
    // The size is the next line's index, so failAtLine 2 accepts two lines and refuses the third.
    if (!present || lines.size() == failAtLine) return false;
    lines << text;
    return true;
}

bool FakePrinter::endDoc() {
    if (!present) return false;
    lastDocument = lines;
    lines.clear();
    ++documents;
    return true;
}

void FakePrinter::abortDoc() {
    // An abort before any line is not counted.
    if (!lines.isEmpty()) ++aborted;
    lines.clear();
}

} // namespace testing_support
