#pragma once
// The desktop's document and link opener. Programs are always started with an argument
// list, never through a shell command line, so a path or link is data only.
#include <QString>
#include <QUrl>
#include <vector>

namespace platform {

class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a document path, a web address or a "mailto:" link with the desktop's handler.
    // False when no handler could be started.
    virtual bool open(const QString& target) = 0;
    // Opens a text file in the user's text editor.
    virtual bool editText(const QString& path) = 0;
};

// The real opener: the desktop's handler by way of QDesktopServices (xdg-open); text files
// go to the plain-text application that xdg-mime names.
class DesktopShell final : public Shell {
  public:
    bool open(const QString& target) override;
    bool editText(const QString& path) override;
};

// How a target text is handed to the desktop: text with a scheme ("https:", "mailto:") is a
// link, anything else a local path.
QUrl targetUrl(const QString& target);

} // namespace platform
