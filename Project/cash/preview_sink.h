#pragma once
// What the report commands need of the print preview: its list emptied, lines added at its
// end, the window shown. The application root implements it (app/cash_links.h); the preview
// is created hidden, with its load steps, when it does not exist.
#include <QStringList>

namespace cash {

class PreviewSink {
  public:
    virtual ~PreviewSink() = default;

    virtual void clearPreview() = 0;
    virtual void addPreviewLines(const QStringList& lines) = 0;
    // Shown, raised and activated, not modal.
    virtual void showPreview() = 0;
};

} // namespace cash
