#pragma once
// The report file type ".tlr": a per-user freedesktop MIME type (a kind of plain text, so
// text editors take it), its icon and a desktop entry, written under $XDG_DATA_HOME and
// indexed with update-mime-database / update-desktop-database when they are installed.
#include <QString>

struct RunContext;

// Registers the type and, only when that succeeded, stores "RegIco" = `version`
// (major.minor.revision) and "App_Path" = the program folder. False when it failed,
// so that the next start tries again.
bool registerReportType(RunContext& ctx, const QString& version);
