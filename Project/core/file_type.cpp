#include "core/file_type.h"

#include "core/app_context.h"

bool registerReportType(AppContext&, const QString&) { return false; }
