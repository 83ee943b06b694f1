#pragma once
// The program's one way into TL.INI and skin.ini. Every read goes to the file anew
// (nothing is cached), with the profile rules of platform/profile: names without regard
// to case, values trimmed and unquoted, at most 254 characters, missing gives `def`.
#include <QString>

QString iniRead(const QString& file, const QString& section, const QString& key, const QString& def);

// CR and LF in `value` are written as blanks, so a value never spans lines. A write
// that fails changes nothing and reports nothing: callers carry on as if it worked.
void iniWrite(const QString& file, const QString& section, const QString& key, const QString& value);
