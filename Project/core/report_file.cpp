/*
 * Turns report lines into UTF-8 bytes or a file, and formats a date with its time as the locale
 * shows them. Writing goes through ReportWriter in the order open, lines, commit, and stops at the
 * first step that fails.
 */
#include "core/report_file.h"

#include "core/report_writer.h"
#include "platform/vb/format.h"

#include <QTime>

QByteArray reportFileBytes(const QStringList& lines) {
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool writeReportFile(const QString& path, const QStringList& lines) {
    ReportWriter writer;
    return writer.open(path) && writer.writeLines(lines) && writer.commit();
}

namespace {

// The locale's long time form without its time-zone fields ("t"), which the general date
// does not show; quoted literals are kept as they are.
QString timeFormatWithoutZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) quoted = !quoted;
        // "h:mm:ss AP t" becomes "h:mm:ss AP": the blank before the zone goes with it. In "tttt"
        // each further t is dropped the same way.
        if (!quoted && c == QLatin1Char('t')) {
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

} // namespace

QString generalDate(const QDateTime& when, const QLocale& locale) {
    const QString date = vb::shortDateText(when.date(), locale);
    const QTime t = when.time();
    // Milliseconds are not looked at, so 00:00:00.500 also gives the date alone.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return date;
    return date + QLatin1Char(' ') +
           locale.toString(t, timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}
