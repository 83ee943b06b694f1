#pragma once
// "A statement that fails is skipped": runs one step of a look and swallows its
// runtime failure, so the routine goes on with the next step.
#include <utility>

namespace skin {

template <class Step> void guarded(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (...) {
        // whatever failed, the routine goes on with its next step
    }
}

} // namespace skin
