/*
 * Resolves the names a skin uses to files and keeps them within its folder. skinFilePath tests a
 * name twice: as cleaned text, which catches "..", and again as a canonical path, which catches
 * links. The lookup ignoring letter case runs between the two, on the part below the root.
 */
#include "skin/skin_paths.h"

#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace skin {
namespace {

bool inside(const QString& path, const QString& root) {
    if (root == QLatin1String("/")) return path.startsWith(u'/') && path.size() > 1;
    // The added slash keeps siblings out: for the root "/s/a", "/s/ab/x.png" fails and
    // "/s/a/x.png" passes. A root of "/" needs its own case, as "//" would match nothing.
    return path.startsWith(root + u'/') && path.size() > root.size() + 1;
}

[[noreturn]] void accessError() {
    throw vb::VbError(vb::ErrPathFileAccess);
}

} // namespace

QString findIgnoringCase(const QString& base, const QString& relative) {
    QString path = base;
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString asWritten = path + u'/' + parts[i];
        if (QFileInfo::exists(asWritten)) {
            path = asWritten;
            continue;
        }
        QStringList entries = QDir(path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        QString found;
        // The entries are sorted by name, so when several differ only in case the first in that
        // order is taken.
        for (const QString& e : entries)
            if (e.compare(parts[i], Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        if (found.isEmpty()) {
            // Nothing further can exist: the rest stays as written.
            return path + u'/' + parts.sliced(i).join(u'/');
        }
        path += u'/' + found;
    }
    return path;
}

QString skinRoot(const QString& skinFolder) {
    return QFileInfo(skinFolder).canonicalFilePath();
}

bool confinedTo(const QString& path, const QString& root) {
    // With an empty root, inside would accept any absolute path.
    if (root.isEmpty()) return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && inside(canonical, root);
}

QString skinFilePath(const QString& skinFolder, const QString& value) {
    QString name = value.trimmed();
    name.replace(u'\\', u'/');
    // Absolute names, drive letters and home folders point away from the skin.
    if (name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':') || name.startsWith(u'~'))
        accessError();
    const QString root = skinRoot(skinFolder);
    if (root.isEmpty()) accessError();
    // cleanPath folds ".." before the test: "pics/../a.bmp" stays inside, "../a.bmp" does not.
    const QString full = QDir::cleanPath(root + u'/' + name);
    if (name.isEmpty() || !inside(full, root)) accessError(); // the folder itself is no picture

    // Cuts off the root and its slash; the root "/" is itself that slash.
    const QString found = findIgnoringCase(root, full.mid(root == QLatin1String("/") ? 1 : root.size() + 1));
    const QFileInfo info(found);
    if (!info.exists()) {
        if (info.isSymLink()) accessError(); // a dangling link
        throw vb::VbError(vb::ErrFileNotFound);
    }
    // A link may lead anywhere: what it resolves to must stay inside too.
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !inside(canonical, root)) accessError();
    if (!info.isFile()) accessError();
    return canonical;
}

} // namespace skin
