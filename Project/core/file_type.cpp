#include "core/file_type.h"

#include "core/app_settings.h"
#include "core/run_context.h"
#include "platform/registry/settings_store.h"
#include "platform/shell/desktop_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kMimeType = QStringLiteral("text/x-tallimo-report");
const QString kIconName = QStringLiteral("text-x-tallimo-report");

QByteArray mimePackage() {
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"text/x-tallimo-report\">\n"
                             "    <comment>Tallimo Report File</comment>\n"
                             "    <sub-class-of type=\"text/plain\"/>\n"
                             "    <icon name=\"text-x-tallimo-report\"/>\n"
                             "    <glob pattern=\"*.tlr\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

// Our own picture of a report: a sheet with a folded corner, printed lines and a total.
QImage reportIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    QPainterPath sheet;
    sheet.moveTo(9, 3);
    sheet.lineTo(31, 3);
    sheet.lineTo(40, 12);
    sheet.lineTo(40, 45);
    sheet.lineTo(9, 45);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x55, 0x5b, 0x66), 1.5));
    p.setBrush(QColor(0xfb, 0xfb, 0xf7));
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(31, 3);
    fold.lineTo(31, 12);
    fold.lineTo(40, 12);
    p.setBrush(QColor(0xdd, 0xdf, 0xe3));
    p.drawPath(fold);
    p.setPen(QPen(QColor(0x8a, 0x90, 0x99), 2, Qt::SolidLine, Qt::FlatCap));
    for (int y = 17; y <= 29; y += 4)
        p.drawLine(QPointF(22, y), QPointF(35, y));
    p.setPen(QPen(QColor(0x1f, 0x7a, 0x4d), 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(14, 35), QPointF(35, 35));
    p.drawLine(QPointF(22, 40), QPointF(35, 40));
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Runs one of the desktop's index tools when it is installed. False only when it ran and failed.
bool runIndexTool(const QString& program, const QString& folder) {
    const QString tool = QStandardPaths::findExecutable(program);
    if (tool.isEmpty()) return true;
    QProcess process;
    process.setProgram(tool);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The desktop's own choice for plain text wins over this entry; it is there so that a
// desktop without one still has a text editor for the type.
QString findTextEditor() {
    static const char* const editors[] = {"gnome-text-editor", "gedit",   "kate", "kwrite",
                                          "mousepad",          "pluma",   "xed",  "featherpad",
                                          "l3afpad",           "leafpad", "geany"};
    for (const char* name : editors) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return {};
}

} // namespace

bool registerReportType(RunContext& ctx, const QString& version) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return false;
    const QString mimeRoot = data + QStringLiteral("/mime");
    const QString applications = data + QStringLiteral("/applications");

    bool ok = writeFile(mimeRoot + QStringLiteral("/packages/tallimo-report.xml"), mimePackage());

    // The icon stands unthemed in the user's icon folder, where an icon lookup falls back to
    // after the themes. A user hicolor folder of its own would have no icon cache, and Qt would
    // then try each of hicolor's hundreds of size folders for every themed icon at every start.
    const QString iconPath = data + QStringLiteral("/icons/") + kIconName + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(iconPath).path());
    ok = reportIcon(48).save(iconPath, "PNG") && ok;

    const QString entryPath = applications + QStringLiteral("/tallimo-report.desktop");
    const QString editor = findTextEditor();
    if (!editor.isEmpty()) {
        platform::DesktopEntry entry;
        entry.set(QStringLiteral("Type"), QStringLiteral("Application"));
        entry.set(QStringLiteral("Name"), QStringLiteral("Tallimo Report File"));
        entry.set(QStringLiteral("Icon"), kIconName);
        entry.setExec({editor}, QStringLiteral("%f"));
        entry.setList(QStringLiteral("MimeType"), {kMimeType});
        entry.set(QStringLiteral("NoDisplay"), QStringLiteral("true"));
        entry.set(QStringLiteral("Terminal"), QStringLiteral("false"));
        ok = entry.write(entryPath) && ok;
    } else {
        QFile::remove(entryPath);
    }
    if (!ok) return false;

    if (!runIndexTool(QStringLiteral("update-mime-database"), mimeRoot)) return false;
    runIndexTool(QStringLiteral("update-desktop-database"), applications);

    // Stored only now: a registration that failed is tried again at the next start.
    platform::SettingsStore store(kSettingsApplication);
    store.write(kOptionsSection, OptionKey::RegIco, version.toStdString());
    store.write(kOptionsSection, OptionKey::App_Path, QDir::cleanPath(ctx.programDir).toStdString());
    return true;
}
