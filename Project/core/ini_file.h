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
// TL.INI sections and who owns them: Memo (Choice: start-up and shut-down; Memo1 to
// Memo4: the memory registers), Skin (Path: start-up and shut-down), Cash, Calendar,
// DateGoto1, DateGoto2 (the cash window; Cash Top/Left also the calculator's cash key).
namespace IniSection {
inline constexpr const char* Memo = "Memo";
inline constexpr const char* Skin = "Skin";
inline constexpr const char* Cash = "Cash";
inline constexpr const char* Calendar = "Calendar";
inline constexpr const char* DateGoto1 = "DateGoto1";
inline constexpr const char* DateGoto2 = "DateGoto2";
} // namespace IniSection

namespace IniKey {
inline constexpr const char* Choice = "Choice"; // Memo: the selected register, "1" to "4"
inline constexpr const char* Path = "Path";     // Skin: the skin folder in use, "" for the built-in look
inline constexpr const char* Top = "Top";       // Cash: the cash window's place in twips
inline constexpr const char* Left = "Left";
inline constexpr const char* Date = "Date";           // Cash: the date of the count
inline constexpr const char* StartDate = "StartDate"; // Calendar: the date calculator's period
inline constexpr const char* EndDate = "EndDate";
} // namespace IniKey

// Memo: the key of memory register 1 to 4, "Memo1" to "Memo4".
QString memoKey(int n);
