#include "core/report_file.h"

QByteArray reportFileBytes(const QStringList&)
{
    return {};
}

bool writeReportFile(const QString&, const QStringList&)
{
    return false;
}

QString generalDate(const QDateTime&, const QLocale&)
{
    return {};
}
