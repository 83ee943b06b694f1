/*
 * Writes a report line by line through file_ and keeps the first write failure in failed_ until
 * the next open, so that commit gives up a report with a lost line.
 */
#include "core/report_writer.h"

#include <QFile>

bool ReportWriter::open(const QString& path) {
    // An unfinished report from an earlier open is given up first.
    cancel();
    failed_ = false;
    if (path.isEmpty()) return false;
    // Written straight to the file, so a line that cannot be written is known at that line.
    return file_.open(QFile::encodeName(path).toStdString(), 0644);
}

bool ReportWriter::writeLine(const QString& line) {
    if (failed_ || !file_.isOpen()) return false;
    QByteArray bytes = line.toUtf8();
    bytes += "\r\n";
    // Once set, later lines are refused even if they could be written again.
    if (!file_.write(bytes.constData(), std::size_t(bytes.size()))) failed_ = true;
    return !failed_;
}

bool ReportWriter::writeLines(const QStringList& lines) {
    for (const QString& line : lines)
        if (!writeLine(line)) return false;
    return true;
}

bool ReportWriter::commit() {
    if (!file_.isOpen()) return false;
    if (failed_) {
        cancel();
        return false;
    }
    return file_.commit();
}

void ReportWriter::cancel() {
    file_.cancel();
}
