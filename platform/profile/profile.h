#pragma once
// Profile (INI) files: TL.INI and skin.ini. Names match without regard to letter case,
// first match wins; values come back trimmed, one pair of quotes stripped, cut to 254
// characters; a write replaces the key's line in place and keeps everything else.
// Reads UTF-8, or Windows-1251 when the bytes are not UTF-8; writes UTF-8 with CR LF.
#include <QString>

namespace platform {

QString profileRead(const QString& file, const QString& section, const QString& key,
                    const QString& fallback);
// False when the file could not be written (callers that mirror the original ignore it).
bool profileWrite(const QString& file, const QString& section, const QString& key, const QString& value);

} // namespace platform
