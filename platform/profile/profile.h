#pragma once
// Profile (INI) files: TL.INI and skin.ini. Names match without regard to letter case,
// first match wins (only the first section of a name is searched); values come back
// trimmed, one pair of surrounding quotes stripped, cut to 254 characters; a missing
// key gives the fallback with its trailing blanks removed, a present empty value "".
// A write changes only the value of the key's line (its name, the blanks around "=" and
// the line's end stay) and keeps every other byte of the file; a new key goes to the end
// of its section, a new section to the end of the file, each line ended as the file's
// first line is (CR LF in a new file). A write that changes nothing leaves the file alone.
// Reads each line as UTF-8, or as Windows-1251 when its bytes are not UTF-8 (skins made
// elsewhere); writes UTF-8, atomically (platform/registry/atomic_file.h: through links,
// never over a read-only file), under a lock that two programs writing one file at once
// both take. A UTF-8 byte-order mark counts only at the start of the file, where it is kept.
#include <QList>
#include <QString>

namespace platform {

// The longest value a read returns, in characters.
inline constexpr int kProfileValueMax = 254;

QString profileRead(const QString& file, const QString& section, const QString& key, const QString& fallback);
// False when the file could not be written (callers of iniWrite ignore it); the old file
// then stays as it was. CR and LF in the value are written as blanks.
bool profileWrite(const QString& file, const QString& section, const QString& key, const QString& value);

// Several values in one write: the file holds all of them or none.
struct ProfileValue {
    QString section, key, value;
};
bool profileWriteAll(const QString& file, const QList<ProfileValue>& values);

// One line's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1251.
QString profileDecodeLine(const QByteArray& bytes);

} // namespace platform
