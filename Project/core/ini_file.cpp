/*
 * Passes reads and writes of the settings files straight to the platform's profile functions,
 * keeping no state of its own.
 */
#include "core/ini_file.h"

#include "platform/profile/profile.h"

QString iniRead(const QString& file, const QString& section, const QString& key, const QString& def) {
    return platform::profileRead(file, section, key, def);
}

void iniWrite(const QString& file, const QString& section, const QString& key, const QString& value) {
    (void)platform::profileWrite(file, section, key, value);
}

void iniWriteAll(const QString& file, const QList<IniValue>& values) {
    (void)platform::profileWriteAll(file, values);
}

// The range of n is not checked here: memoKey(5) gives "Memo5".
QString memoKey(int n) {
    return QStringLiteral("Memo%1").arg(n);
}
