/*
 * Turns a file path into the command that opens it in the desktop's plain-text editor.
 * textEditorCommand() runs the chain: xdg-mime names a desktop id, the id leads to an entry file,
 * its Exec line is split and filled in, and a terminal is put in front when the entry asks for
 * one. When a lookup finds nothing the result is an empty list, which the caller can take as the
 * sign to open the file another way.
 */
#include "platform/shell/text_editor.h"

#include "platform/shell/desktop_entry.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

QString defaultTextApplication() {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return {};
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(xdgMime,
                  {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    // Blocks the caller for up to five seconds. A program that did not start also ends up here;
    // the second wait lets a killed one finish before `process` is destroyed.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// A desktop id names "applications/<id>", where a "-" may also stand for a subfolder.
QString desktopFile(const QString& id) {
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QStringLiteral(".desktop"))) return {};
    QString relative = id;
    while (true) {
        const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("applications/") + relative);
        if (!found.isEmpty()) return found;
        const qsizetype dash = relative.indexOf(QLatin1Char('-'));
        if (dash < 0) return {};
        // One dash more becomes a folder on each round, from the left: "a-b-c.desktop",
        // "a/b-c.desktop", "a/b/c.desktop". The loop ends because each round uses up a dash.
        relative[dash] = QLatin1Char('/');
    }
}

// The user's terminal, for an editor that runs in one: x-terminal-emulator, whose "-e" takes
// the program and its arguments as separate arguments, else the program $TERMINAL names.
QString terminalProgram() {
    const QString system = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
    if (!system.isEmpty()) return system;
    const QString named = qEnvironmentVariable("TERMINAL").trimmed();
    return named.isEmpty() ? QString() : QStandardPaths::findExecutable(named);
}

bool runsInTerminal(const QString& desktopFile) {
    const QString value = DesktopEntry::readValue(desktopFile, QStringLiteral("Terminal"));
    return value == QLatin1String("true") || value == QLatin1String("1");
}

} // namespace

// Codes are replaced inside arguments that are already split, so a path with blanks stays one
// argument: {"ed", "%i", "%f"} with "/tmp/a b.txt" gives {"ed", "/tmp/a b.txt"}.
QStringList expandExec(const QStringList& exec, const QString& path) {
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QStringList out;
    bool fileGiven = false;
    for (const QString& argument : exec) {
        QString expanded;
        bool dropped = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            const QChar c = argument.at(i);
            if (c != QLatin1Char('%') || i + 1 == argument.size()) {
                expanded += c;
                continue;
            }
            switch (argument.at(++i).unicode()) {
            case '%':
                expanded += QLatin1Char('%');
                break;
            case 'f':
            case 'F':
                expanded += path;
                fileGiven = true;
                break;
            case 'u':
            case 'U':
                expanded += url;
                fileGiven = true;
                break;
            default:
                dropped = true; // %i, %c, %k and the deprecated codes
            }
        }
        // An argument that was nothing but dropped codes disappears, while "--name=%c" stays as
        // "--name=" and one that was empty from the start is kept.
        if (!(dropped && expanded.isEmpty())) out << expanded;
    }
    // `fileGiven` covers the whole line, so the path is not added a second time when any argument
    // already took it.
    if (!out.isEmpty() && !fileGiven) out << path;
    return out;
}

QStringList textEditorCommand(const QString& path) {
    const QString file = desktopFile(defaultTextApplication());
    if (file.isEmpty()) return {};
    const QStringList exec = DesktopEntry::parseExec(DesktopEntry::readValue(file, QStringLiteral("Exec")));
    if (exec.isEmpty()) return {};
    const QStringList command = expandExec(exec, path);
    if (!runsInTerminal(file)) return command;
    // Started without a terminal it would run with nowhere to show.
    const QString terminal = terminalProgram();
    if (terminal.isEmpty()) return {};
    // The editor's command follows as separate list items, such as {terminal, "-e", "vi",
    // "/tmp/a.txt"}, so nothing has to be quoted again.
    return QStringList{terminal, QStringLiteral("-e")} + command;
}

} // namespace platform
