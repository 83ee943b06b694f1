#pragma once
// The program-level start-up: title, the single-instance rule of "Double", the report file
// type when "RegIco" is not this version, the number-to-words object, then the calculator
// window, whose Form_Load runs loadTwo and shows it.
#include "core/start_rules.h"

#include <memory>

class Calc;
struct AppContext;
namespace platform {
class SingleInstance;
}

enum class StartResult {
    Running,            // the calculator is shown
    AnotherCopyRunning, // "Double" is 1 and another copy runs: end silently
    NoWordsObject,      // "Numvox.vemt" could not be created: the 429 box was shown
};

struct StartUpResult {
    StartResult result = StartResult::Running;
    std::unique_ptr<Calc> calc;
};

// `instance` registers this copy as running; it must live as long as the program.
StartUpResult startUp(AppContext& ctx, platform::SingleInstance& instance);
