#pragma once
// Profile (INI) files: TL.INI and skin.ini. Names match without regard to letter case,
// first match wins (only the first section of a name is searched); values come back
// trimmed, one pair of surrounding quotes stripped, cut to 254 characters; a missing
// key gives the fallback with its trailing blanks removed, a present empty value "".
// A write replaces the key's line in place and keeps every other line as it was; a new
// key goes to the end of its section, a new section to the end of the file.
// Reads each line as UTF-8, or as Windows-1251 when its bytes are not UTF-8 (skins made
// on the original platform); writes UTF-8 with CR LF, atomically.
#include <QString>

namespace platform {

// The longest value a read returns, in characters.
inline constexpr int kProfileValueMax = 254;

QString profileRead(const QString& file, const QString& section, const QString& key, const QString& fallback);
// False when the file could not be written (callers that mirror the original ignore it);
// the old file then stays as it was. CR and LF in the value are written as blanks.
bool profileWrite(const QString& file, const QString& section, const QString& key, const QString& value);

// One line's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1251.
QString profileDecodeLine(const QByteArray& bytes);

} // namespace platform
