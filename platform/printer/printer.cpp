/*
 * Prints text line by line as a document that exists only while painter_ is set. The first
 * printLine, or endDoc on an empty document, opens it through begin(); y_ then moves down the page
 * until endDoc sends the document or abortDoc drops it. Both finish in reset(), ready for the next
 * one. The font lives in members, so it can be set before a document and carries over to later
 * ones.
 */
#include "platform/printer/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(const QString& pdfPath) : pdfPath_(pdfPath) {}

QtPrinter::~QtPrinter() {
    // A document left open by a failure is abandoned, not sent.
    abortDoc();
}

void QtPrinter::abortDoc() {
    if (painter_ && painter_->isActive()) printer_->abort();
    reset();
}

bool QtPrinter::available() {
    if (!pdfPath_.isEmpty()) return true;
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool QtPrinter::setFontSize(double points) {
    // The negated comparison refuses NaN as well as zero and negative sizes.
    if (!available() || !(points > 0) || points > 1000) return false;
    points_ = points;
    if (painter_) {
        QFont f(family_);
        f.setPointSizeF(points_);
        painter_->setFont(f);
    }
    return true;
}

bool QtPrinter::setFontName(const QString& family) {
    if (!available()) return false;
    family_ = family;
    if (painter_) {
        QFont f(family_);
        f.setPointSizeF(points_);
        painter_->setFont(f);
    }
    return true;
}

bool QtPrinter::begin() {
    if (painter_) return true;
    if (pdfPath_.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return false;
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfPath_);
    }
    printer_->setDocName(QStringLiteral("Tallimo"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        // A painter left behind here would make the next begin() report an open document.
        reset();
        return false;
    }
    QFont f(family_);
    f.setPointSizeF(points_);
    painter_->setFont(f);
    painter_->setClipRect(
        QRectF(QPointF(0, 0), printer_->pageLayout().paintRectPixels(printer_->resolution()).size()));
    y_ = 0;
    pages_ = 1;
    return true;
}

void QtPrinter::reset() {
    // The painter goes first, since it paints on the printer. pages_ is kept so that pageCount()
    // still answers afterwards.
    painter_.reset();
    printer_.reset();
    y_ = 0;
}

bool QtPrinter::printLine(const QString& text) {
    if (!begin()) return false;
    // Measured for the printer, so that heights are in the same pixels as the page.
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    const double lineHeight = metrics.lineSpacing();
    // With a page of 1000 and lines of 300, the fourth line would end at 1200 and moves to a new
    // page. A line taller than the page is still drawn at the top of one.
    if (y_ > 0 && y_ + lineHeight > pageHeight) {
        if (!printer_->newPage()) return false;
        ++pages_;
        y_ = 0;
    }
    // drawText places the baseline, while y_ is the top of the line.
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), text);
    y_ += lineHeight;
    return true;
}

bool QtPrinter::endDoc() {
    // An empty document still goes out as one blank page, as a printer's end of document does.
    if (!begin()) return false;
    const bool sent = painter_->end();
    reset();
    return sent;
}

} // namespace platform
