#include "core/shell_services.h"

#include <QStringList>

QString quickLaunchFolder(const QString& desktopFolder) {
    QStringList parts = desktopFolder.split(QLatin1Char('\\'));
    if (desktopFolder.isEmpty() || parts.size() < 2) return {};
    // For a path ending in "\" the second-last part is the desktop folder's own name.
    parts[parts.size() - 2].clear();
    QString profile = parts.join(QLatin1Char('\\'));
    profile.chop(1);
    return profile + QStringLiteral("Application Data\\Microsoft\\Internet Explorer\\Quick Launch\\");
}
