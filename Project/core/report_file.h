#pragma once
// ReportFile: the report being written (tape report, cash and calendar reports).
#include <QString>

struct ReportFile {
    QString ReportPath;
    int ReportFileNo = 0;
};
