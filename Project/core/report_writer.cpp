#include "core/report_writer.h"

#include <QFileInfo>

bool ReportWriter::open(const QString& path) {
    cancel();
    failed_ = false;
    if (path.isEmpty()) return false;
    // Replacing would get round a file's write protection, which the user set on purpose.
    const QFileInfo target(path);
    if (target.exists() && (target.isDir() || !target.isWritable())) return false;
    file_.setFileName(path);
    // Unbuffered, so a line that cannot be written is known at that line.
    return file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReportWriter::writeLine(const QString& line) {
    if (failed_ || !file_.isOpen()) return false;
    QByteArray bytes = line.toUtf8();
    bytes += "\r\n";
    if (file_.write(bytes) != bytes.size()) failed_ = true;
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
    if (!file_.isOpen()) return;
    file_.cancelWriting();
    file_.commit(); // drops the temporary file once writing was cancelled
}
