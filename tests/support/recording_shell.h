#pragma once
// The desktop's opener for tests: it opens nothing and remembers what it was asked.
#include "platform/shell/shell.h"
#include "support/recording_shell.h"

#include <QString>
#include <vector>

namespace testing_support {

// Records every request and answers `result`.
class RecordingShell final : public platform::Shell {
  public:
    std::vector<QString> opened;
    std::vector<QString> edited;
    bool result = true;

    bool open(const QString& target) override;
    bool editText(const QString& path) override;
};

} // namespace testing_support
