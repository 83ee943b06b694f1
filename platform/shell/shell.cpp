#include "platform/shell/shell.h"

#include "platform/shell/text_editor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform {

QUrl targetUrl(const QString& target) {
    // A one-letter "scheme" would be a drive, never a link.
    const QUrl url(target, QUrl::TolerantMode);
    if (url.isValid() && url.scheme().size() > 1) return url;
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool DesktopShell::open(const QString& target) {
    if (target.trimmed().isEmpty()) return false;
    return QDesktopServices::openUrl(targetUrl(target));
}

bool DesktopShell::editText(const QString& path) {
    if (path.isEmpty()) return false;
    // The text editor even for a name whose extension belongs to another program; the
    // file's own handler when the desktop names no editor.
    const QStringList command = textEditorCommand(path);
    if (!command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1))) return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform
