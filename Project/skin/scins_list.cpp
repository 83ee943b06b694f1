/*
 * Finds the skins on disk for the chooser and works out where a preview picture goes. skinRoots
 * names the folders to search, listSkins turns their contents into entries in the order of the
 * chooser's rows, and previewName later reads the picture name of one of them. Nothing is kept
 * between calls, so each listing examines the folders afresh. fitPreview is arithmetic alone and
 * touches no file.
 */
#include "skin/scins_list.h"

#include "core/ini_file.h"
#include "skin/skin_ini.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace scins {
namespace {

// Whether new skin folders can be put into `skins` (or, while it does not exist, beside it).
bool writable(const QString& skins) {
    const QFileInfo info(skins);
    if (info.exists()) return info.isDir() && info.isWritable();
    return QFileInfo(info.absolutePath()).isWritable();
}

} // namespace

// The folder beside the program always comes first; the user's data folder is added only when new
// skins cannot be put there.
QStringList skinRoots(const QString& programDir) {
    const QString beside = QDir::cleanPath(programDir + QStringLiteral("/Skins"));
    QStringList roots{beside};
    if (!writable(beside)) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (!data.isEmpty()) roots.append(QDir::cleanPath(data + QStringLiteral("/Tallimo/Skins")));
    }
    return roots;
}

SkinList listSkins(const QStringList& roots, const QString& skinPath) {
    SkinList list;
    // All candidates are collected before the first is examined.
    QStringList candidates;
    for (const QString& root : roots) {
        QStringList names = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // Names differing only in case compare equal at first, so the exact comparison settles
        // them and the order stays the same on each run.
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
        for (const QString& name : names)
            candidates.append(root + u'/' + name);
    }
    for (const QString& candidate : candidates) {
        const QString ini = skin::skinIniPath(candidate);
        const QFileInfo file(ini);
        if (!file.exists() || file.isDir()) continue;
        if (iniRead(ini, QStringLiteral("General"), QStringLiteral("Program"), QString())
                .toLower()
                .trimmed() != QLatin1String("tallimo"))
            continue;
        // Counts accepted skins, not candidates, from 1. A third skin without a Title is therefore
        // listed as " 3".
        const int n = static_cast<int>(list.skins.size()) + 1;
        SkinEntry entry;
        entry.folder = candidate;
        entry.title = iniRead(ini, QStringLiteral("General"), QStringLiteral("Title"),
                              QLatin1Char(' ') + QString::number(n));
        entry.author = iniRead(ini, QStringLiteral("General"), QStringLiteral("Author"), QString());
        list.skins.append(entry);
        // An exact comparison of text: `skinPath` must be spelled as root, slash and name, as
        // built above, or no entry is marked as in use.
        if (skinPath == candidate) list.current = n;
    }
    return list;
}

QString previewName(const QString& skinFolder) {
    return iniRead(skin::skinIniPath(skinFolder), QStringLiteral("Graphics"), QStringLiteral("Default"),
                   QString())
        .trimmed();
}

// Sizes and results share one unit. In an area of 4770 x 4035 at (1980, 75), a picture of 9540 x
// 4035 gets scale 0.5, becomes 4770 x 2017.5 and lands at left 1980, top 1083.75. A smaller
// picture is centred but never enlarged.
PreviewPlace fitPreview(double w, double h, double areaLeft, double areaTop, double maxWidth,
                        double maxHeight) {
    PreviewPlace p;
    if (w <= maxWidth && h <= maxHeight) {
        p.width = w;
        p.height = h;
    } else {
        // Both sides inside the area: a wide picture that is also tall must not run past it.
        const double scale = std::min(maxWidth / w, maxHeight / h);
        p.stretch = true;
        p.width = w * scale;
        p.height = h * scale;
    }
    p.top = (maxHeight - p.height) / 2 + areaTop;
    p.left = (maxWidth - p.width) / 2 + areaLeft;
    return p;
}

} // namespace scins
