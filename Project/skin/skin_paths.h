#pragma once
// Where a skin's files may come from. A skin's files (its skin.ini and every picture it
// names) are confined to its own folder as resolved once: the canonical path of the skin
// folder, so a skin folder that is itself a link to a folder elsewhere loads from there,
// while nothing inside it (an absolute name, "..", a link) may lead out of it. A picture
// value names a file relative to the skin folder; "\" separates folders as "/" does. A
// picture must be a regular file, so that a FIFO or a device is never opened. A name that
// does not exist as written is looked up without regard to letter case, one part at a
// time, as skins made on a case-blind file system expect.
#include <QString>

namespace skin {

// The folder a skin's files are confined to: the canonical path of `skinFolder`; empty
// when it does not exist.
QString skinRoot(const QString& skinFolder);

// Whether the existing entry `path`, followed through any links, lies inside `root` (a
// canonical folder path), not being `root` itself.
bool confinedTo(const QString& path, const QString& root);

// The path of the file `value` names, found as above. Throws VbError 75 (path/file access)
// for a path outside the skin's folder, an empty name (the folder itself) or an entry
// that is no regular file, 53 when nothing of that name exists.
QString skinFilePath(const QString& skinFolder, const QString& value);

// `relative` (parts separated by "/") below `base`, each missing part matched without
// regard to case among the entries of its folder; the path as written when none matches.
QString findIgnoringCase(const QString& base, const QString& relative);

} // namespace skin
