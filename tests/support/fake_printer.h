#pragma once
// The printer seam for tests: a printer that is there or not, records what it was sent and
// can fail at a chosen line.
#include "platform/printer/printer.h"

#include <QString>
#include <QStringList>

namespace testing_support {

class FakePrinter final : public platform::Printer {
  public:
    bool present = true;
    // printLine fails for this line of a document (0 the first), -1 never.
    int failAtLine = -1;

    double fontSize = 0;
    QString fontName;
    QStringList lines;        // of the document under way
    QStringList lastDocument; // the lines of the last document ended
    int documents = 0;
    int aborted = 0;

    bool available() override { return present; }
    bool setFontSize(double points) override;
    bool setFontName(const QString& family) override;
    bool printLine(const QString& text) override;
    bool endDoc() override;
    void abortDoc() override;
};

} // namespace testing_support
