#include "Zavudezivur/reset.h"

#include "platform/registry/ini_location.h"
#include "platform/registry/settings_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <string>
#include <vector>

namespace zavudezivur {
namespace {

// A failing step is skipped without a word, and the next one still runs.
template <class Step> void skipOnFailure(Step step) {
    try {
        step();
    } catch (...) {
    }
}

void removeSettingsFiles(const QString& programDir) {
    // Tallimo keeps TL.INI beside itself, or in the per-user folder when its own folder
    // cannot be written; which one it used is not known here, so both go.
    QFile::remove(QDir(programDir).filePath(QString::fromLatin1(platform::kIniFileName)));
    QFile::remove(QFile::decodeName(platform::userIniLocation().c_str()));
}

void removeStoredOptions() {
    // One atomic write for all the keys: a crash leaves the old store or the new one.
    const std::vector<std::string> keys(kResetKeys.begin(), kResetKeys.end());
    platform::SettingsStore(kStoreApplication).removeKeys(kStoreSection, keys);
}

bool startMainProgram(const QString& programDir) {
    // An argument list, no shell: the folder's name is never read as a command.
    return QProcess::startDetached(QDir(programDir).filePath(QString::fromLatin1(kMainProgram)), {});
}

} // namespace

QString questionTitle(Version v) {
    return QStringLiteral("Zavudezivur (%1.%2.%3)").arg(v.major).arg(v.minor).arg(v.revision);
}

ResetOutcome runReset(const QString& programDir, Version version, ResetQuestion& question) {
    ResetOutcome outcome;
    outcome.confirmed = question.confirmed(QString::fromLatin1(kTitle), questionTitle(version));
    if (!outcome.confirmed) return outcome;
    skipOnFailure([&] { removeSettingsFiles(programDir); });
    skipOnFailure(removeStoredOptions);
    skipOnFailure([&] { outcome.started = startMainProgram(programDir); });
    return outcome;
}

} // namespace zavudezivur
