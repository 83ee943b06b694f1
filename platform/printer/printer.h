#pragma once
// The printer as the print preview uses it: a font name and size, one line at a time,
// then the end of the document. The real one is the system's default printer; a PDF
// file stands in for a printer where there is none (and in the tests).
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

namespace platform {

class Printer {
  public:
    virtual ~Printer() = default;
    // True while there is a printer to print on; the preview enables its Print button by it.
    virtual bool available() = 0;
    // Each returns false when the printer cannot be used (none, no access, a failed page).
    virtual bool setFontSize(double points) = 0;
    virtual bool setFontName(const QString& family) = 0;
    virtual bool printLine(const QString& text) = 0;
    // Sends the document; false when nothing could be sent.
    virtual bool endDoc() = 0;
    // Drops a document left unfinished by a failure, so that the next one starts afresh.
    virtual void abortDoc() = 0;
};

// QPrinter on the default printer (QPrinterInfo::defaultPrinter()), or into a PDF file.
// A line that does not fit below the last one starts a new page; a line wider than the
// page is cut at the page's edge.
class QtPrinter final : public Printer {
  public:
    QtPrinter();
    explicit QtPrinter(const QString& pdfPath);
    ~QtPrinter() override;

    bool available() override;
    bool setFontSize(double points) override;
    bool setFontName(const QString& family) override;
    bool printLine(const QString& text) override;
    bool endDoc() override;
    void abortDoc() override;

    // Pages started for the document under way or the last one sent.
    int pageCount() const { return pages_; }

  private:
    bool begin();
    void reset();

    QString pdfPath_;
    QString family_ = QStringLiteral("Courier New");
    double points_ = 10;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    double y_ = 0;
    int pages_ = 0;
};

} // namespace platform
