#pragma once
// Small shell and window-manager services shared by the windows. None keeps state and
// none raises an error to its caller.
#include <QString>
#include <Qt>
#include <array>

class QWidget;
struct RunContext;

// Removes the system-menu items at positions 0 to 6 that are flagged; here that means the
// window hints they stand for (3 minimize, 4 maximize, 6 close).
void removeSysMenuItems(QWidget* window, bool item0, bool item1, bool item2, bool item3, bool item4,
                        bool item5, bool item6);
// The window flags without the buttons of the flagged items; restore (0), move (1), size (2)
// and the separator (5) have no hint of their own and change nothing.
Qt::WindowFlags withoutSysMenuItems(Qt::WindowFlags flags, const std::array<bool, 7>& remove);
// True when `path` names a file (not a folder); a wildcard pattern matches any file.
bool fileExists(const QString& path);
// Opens a link ("https:", "mailto:") or a document with the desktop's handler; failures are silent.
void shellOpen(RunContext& ctx, QWidget* owner, const QString& target);
// Opens the help file of the interface language ("CalcEng.hlp" or "CalcRus.hlp").
void showHelp(RunContext& ctx);
// Desktop entries "Tallimo.desktop" on the desktop and in the applications folder.
void createShortcuts(RunContext& ctx);
void removeShortcuts(RunContext& ctx);

// Special folders by their shell numbers; each path ends in "/", "" when unknown.
enum Csidl : int {
    CSIDL_DESKTOP = 0,
    CSIDL_PROGRAMS = 2,
    CSIDL_PERSONAL = 5,
    CSIDL_RECENT = 8,
    CSIDL_DESKTOPDIRECTORY = 16,
    CSIDL_APPDATA = 26,
};
QString specialFolder(int csidl);
// The Quick Launch folder derived from a desktop folder path ending in "\" ("" for ""), by the
// Windows profile layout. This desktop's counterpart is the applications folder, which
// createShortcuts uses.
QString quickLaunchFolder(const QString& desktopFolder);
// Height of a window caption in pixels.
int captionHeight();
