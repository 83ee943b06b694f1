#include "core/shell_services.h"

#include "core/app_context.h"

void removeSysMenuItems(QWidget*, bool, bool, bool, bool, bool, bool, bool) {}
bool fileExists(const QString&) { return false; }
void minimizeCalc(AppContext&) {}
void restoreCalc(AppContext&) {}
void shellOpen(AppContext&, QWidget*, const QString&) {}
void showHelp(AppContext&) {}
void createShortcuts(AppContext&) {}
void removeShortcuts(AppContext&) {}
QString specialFolder(int) { return {}; }
QString quickLaunchFolder(const QString&) { return {}; }
int captionHeight() { return 0; }
