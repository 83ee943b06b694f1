#pragma once
// Makes every file write of this process fail while it lives, as a full disk would.
// Works for root too, where a folder without write permission would not stop anything.
#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class FailFileWrites {
  public:
    FailFileWrites() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FailFileWrites() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FailFileWrites(const FailFileWrites&) = delete;
    FailFileWrites& operator=(const FailFileWrites&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace testing_support
