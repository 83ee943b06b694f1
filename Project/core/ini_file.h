#pragma once
// The program's one way into TL.INI and skin.ini. Every read goes to the file anew
// (nothing is cached), with the profile rules of platform/profile: names without regard
// to case, values trimmed and unquoted, at most 254 characters, missing gives `def`.
#include "platform/profile/profile.h"

#include <QList>
#include <QString>

QString iniRead(const QString& file, const QString& section, const QString& key, const QString& def);

// CR and LF in `value` are written as blanks, so a value never spans lines. A write
// that fails changes nothing and reports nothing: callers carry on as if it worked.
void iniWrite(const QString& file, const QString& section, const QString& key, const QString& value);

// One value of a multi-value write.
using IniValue = platform::ProfileValue;
// Several values in one write, so that a run cut short leaves all of them old or all new.
void iniWriteAll(const QString& file, const QList<IniValue>& values);
