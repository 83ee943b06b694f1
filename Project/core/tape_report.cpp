#include "core/tape_report.h"

#include "core/app_context.h"

void reportList(AppContext&) {}
QString askReportFile(AppContext&) { return {}; }
void writeReport(AppContext&) {}
void reportWriteError(AppContext&) {}
