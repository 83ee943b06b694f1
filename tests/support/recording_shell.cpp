/*
 * Appends each request to its list, opened or edited, and returns the preset result.
 */
#include "support/recording_shell.h"

namespace testing_support {

bool RecordingShell::open(const QString& target) {
    opened.push_back(target);
    return result;
}

bool RecordingShell::editText(const QString& path) {
    edited.push_back(path);
    return result;
}

} // namespace testing_support
