#pragma once
// ReportWriter: a report file written whole or not at all. The lines go to a temporary file
// beside the target, which takes the target's place only when every line was written, so an
// existing report is never left half overwritten (platform/registry/atomic_file.h: a link
// is written through to its target, a read-only file is refused). Each line is UTF-8 ended
// by CR LF.
#include "platform/registry/atomic_file.h"

#include <QString>
#include <QStringList>

class ReportWriter {
  public:
    // Opens the temporary file for `path`. False for a missing or unwritable folder, a
    // target that is a folder or a file that may not be written.
    bool open(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    // One line; false once a line could not be written (every later line too).
    bool writeLine(const QString& line);
    // Stops at the first line that cannot be written.
    bool writeLines(const QStringList& lines);
    // Puts the written file in the target's place; false when nothing was replaced.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void cancel();

  private:
    platform::AtomicFile file_;
    bool failed_ = false;
};
