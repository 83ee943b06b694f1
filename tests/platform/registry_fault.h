#pragma once
// Makes every file write of this process fail while it lives, as a full disk would.
// Works for root too, where a folder without write permission would not stop anything.
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// While it lives, a file without read permission cannot be read by this thread, also
// when the tests run as root (whose access override is dropped for the time).
class NoAccessOverride {
  public:
    NoAccessOverride() {
        ::syscall(SYS_capget, &header_, old_);
        __user_cap_data_struct lowered[2] = {old_[0], old_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header_, lowered);
    }
    ~NoAccessOverride() { ::syscall(SYS_capset, &header_, old_); }
    NoAccessOverride(const NoAccessOverride&) = delete;
    NoAccessOverride& operator=(const NoAccessOverride&) = delete;

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct old_[2]{};
};

} // namespace testing_support
