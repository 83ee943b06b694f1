#pragma once
// The user's text editor: the desktop's default application for plain text, looked up with
// xdg-mime and its desktop entry, so that a report opens as text whatever its extension.
#include <QString>
#include <QStringList>

namespace platform {

// The program and arguments that open `path` in the user's text editor; empty when the
// desktop names none (or xdg-mime is missing). An editor whose entry says Terminal=true runs
// in the user's terminal ("x-terminal-emulator -e", else "$TERMINAL -e", the editor's
// command following as its own arguments); empty when there is no terminal.
QStringList textEditorCommand(const QString& path);

// An Exec line's arguments with the field codes filled in for one file: %f and %F become
// the path, %u and %U its URL, %% a percent sign; the other codes are dropped. A line
// without a file code gets the path appended.
QStringList expandExec(const QStringList& exec, const QString& path);

} // namespace platform
