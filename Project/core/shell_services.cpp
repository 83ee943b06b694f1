/*
 * Maps window buttons, file checks, desktop opening and program shortcuts onto Qt and the Linux
 * desktop conventions. Services come from the RunContext passed in; a null dialogs or shell
 * pointer just drops the message or the open request. createShortcuts and removeShortcuts share no
 * record of what was written: they meet only through the file name and the two folders, so both
 * must work these out alike. removeSysMenuItems applies to a live window what withoutSysMenuItems
 * computes from flags alone.
 */
#include "core/shell_services.h"

#include "core/run_context.h"
#include "core/window_hub.h"
#include "platform/shell/desktop_entry.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>

namespace {

const QString kShortcutFile = QStringLiteral("Tallimo.desktop");
// The program's own file in the program folder.
const QString kProgramFile = QStringLiteral("Tallimo");

// "" stands both for an unknown location and for a folder that does not exist, so callers test one
// thing. cleanPath drops a trailing slash first: "/data/Desktop" and "/data/Desktop/" both give
// "/data/Desktop/".
QString folderPath(QStandardPaths::StandardLocation location) {
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !QFileInfo(path).isDir()) return {};
    return QDir::cleanPath(path) + QLatin1Char('/');
}

// The caller has put the default pointer back.
void shortcutError(RunContext& ctx, const QString& step) {
    if (ctx.dialogs)
        ctx.dialogs->message(ctx.windows ? ctx.windows->calcWindow() : nullptr,
                             QStringLiteral("Error creating desktop shortcut. ") + step,
                             QStringLiteral("Create Shortcut"), platform::MsgIcon::Exclamation);
}

platform::DesktopEntry programEntry(const QString& program) {
    platform::DesktopEntry entry;
    entry.set(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.set(QStringLiteral("Name"), QStringLiteral("Tallimo"));
    // A name looked up in the desktop's icon theme, not a path, so no image file has to be
    // located.
    entry.set(QStringLiteral("Icon"), QStringLiteral("accessories-calculator"));
    entry.setExec({program});
    entry.set(QStringLiteral("Terminal"), QStringLiteral("false"));
    entry.setList(QStringLiteral("Categories"), {QStringLiteral("Utility"), QStringLiteral("Calculator")});
    return entry;
}

} // namespace

Qt::WindowFlags withoutSysMenuItems(Qt::WindowFlags flags, const std::array<bool, 7>& remove) {
    if (!remove[3] && !remove[4] && !remove[6]) return flags;
    // Flags that already carry CustomizeWindowHint list their buttons themselves, so nothing is
    // added to them.
    if (!flags.testFlag(Qt::CustomizeWindowHint)) {
        // Spell out the buttons the window type shows by default before taking some away.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        // The whole type is compared because Qt::Dialog contains the Qt::Window bit. With only
        // remove[4] set, a plain window gains the minimize, maximize and close hints and then
        // loses maximize; a dialog gains close but neither of the other two.
        if ((flags & Qt::WindowType_Mask) == Qt::Window) flags |= Qt::WindowMinMaxButtonsHint;
    }
    if (remove[3]) flags &= ~Qt::WindowFlags(Qt::WindowMinimizeButtonHint);
    if (remove[4]) flags &= ~Qt::WindowFlags(Qt::WindowMaximizeButtonHint);
    if (remove[6]) flags &= ~Qt::WindowFlags(Qt::WindowCloseButtonHint);
    return flags;
}

void removeSysMenuItems(QWidget* window, bool item0, bool item1, bool item2, bool item3, bool item4,
                        bool item5, bool item6) {
    if (!window) return;
    const Qt::WindowFlags flags =
        withoutSysMenuItems(window->windowFlags(), {item0, item1, item2, item3, item4, item5, item6});
    // Equal flags end here, which spares the window the hide and show below.
    if (flags == window->windowFlags()) return;
    // Changing the flags hides a shown window.
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown) window->show();
}

bool fileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    // Tested before the wildcards, so a file whose real name holds "*" or "?" is found as it
    // stands.
    if (info.exists() && !info.isDir()) return true;
    const QString name = info.fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) return false;
    const QDir folder = info.dir();
    // Only the last part of the path acts as a pattern; the folder before it is taken literally.
    return folder.exists() && !folder.entryList({name}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

void shellOpen(RunContext& ctx, QWidget* owner, const QString& target) {
    Q_UNUSED(owner);
    if (ctx.shell) ctx.shell->open(target);
}

void showHelp(RunContext& ctx) {
    QString file;
    if (ctx.settings.UiLanguage == 0)
        file = ctx.programDir + QStringLiteral("/CalcEng.hlp");
    else if (ctx.settings.UiLanguage == 1)
        file = ctx.programDir + QStringLiteral("/CalcRus.hlp");
    // Any other language has no help file; a failure to open one is skipped.
    if (!file.isEmpty() && ctx.shell) ctx.shell->open(file);
}

void createShortcuts(RunContext& ctx) {
    const QString program = QDir(ctx.programDir).filePath(kProgramFile);
    const QFileInfo programInfo(program);
    if (!programInfo.isFile() || programInfo.isHidden()) {
        shortcutError(ctx, QStringLiteral("Error my path"));
        return;
    }
    // Override cursors stack, so every return from here on must restore exactly once, and before
    // shortcutError, so that the box does not appear under the wait pointer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString desktop = specialFolder(CSIDL_DESKTOPDIRECTORY);
    // Asked directly, without folderPath's existence check: an applications folder that is not
    // there yet does not stop the desktop shortcut.
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (desktop.isEmpty() || applications.isEmpty()) {
        QApplication::restoreOverrideCursor();
        shortcutError(ctx, QStringLiteral("Error retrieving folder location."));
        return;
    }
    const platform::DesktopEntry entry = programEntry(programInfo.absoluteFilePath());
    // `desktop` already ends in "/", so the name is simply appended; `applications` does not,
    // hence filePath below.
    if (!entry.write(desktop + kShortcutFile, true)) {
        QApplication::restoreOverrideCursor();
        shortcutError(ctx, QStringLiteral("Error creating desktop shortcut."));
        return;
    }
    // The menu's copy stands where Quick Launch did; its failure is ignored.
    entry.write(QDir(applications).filePath(kShortcutFile));
    QApplication::restoreOverrideCursor();
}

void removeShortcuts(RunContext&) {
    const QString desktop = specialFolder(CSIDL_DESKTOPDIRECTORY);
    if (desktop.isEmpty()) return;
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    // The results of both removals are ignored, so a shortcut that is already gone is no error.
    if (!applications.isEmpty()) QFile::remove(QDir(applications).filePath(kShortcutFile));
    QFile::remove(desktop + kShortcutFile);
}

QString specialFolder(int csidl) {
    switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        return folderPath(QStandardPaths::DesktopLocation);
    case CSIDL_PROGRAMS:
        return folderPath(QStandardPaths::ApplicationsLocation);
    case CSIDL_PERSONAL:
        return folderPath(QStandardPaths::DocumentsLocation);
    // GenericDataLocation is the data root shared by programs, without a subfolder for this one.
    case CSIDL_APPDATA:
        return folderPath(QStandardPaths::GenericDataLocation);
    default:
        return {}; // no Recent folder or others on this desktop
    }
}

int captionHeight() {
    // Without a QApplication there is no widget style to ask, so the height is 0.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}
