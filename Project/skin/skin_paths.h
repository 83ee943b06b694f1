#pragma once
// Where a skin's picture files may come from. A picture value names a file relative to
// its skin folder; "\" separates folders as "/" does. The file must stay inside the
// Skins folder that holds the skin folder (no absolute path, no ".." or link leading
// out), and must be a regular file, so that a FIFO or a device is never opened. A name
// that does not exist as written is looked up without regard to letter case, one part
// at a time, as skins made on a case-blind file system expect.
#include <QString>

namespace skin {

// The path of the file `value` names, found as above. Throws VbError 75 (path/file access)
// for a path outside the Skins folder, an empty name (the folder itself) or an entry
// that is no regular file, 53 when nothing of that name exists.
QString skinFilePath(const QString& skinFolder, const QString& value);

// `relative` (parts separated by "/") below `base`, each missing part matched without
// regard to case among the entries of its folder; the path as written when none matches.
QString findIgnoringCase(const QString& base, const QString& relative);

} // namespace skin
