#pragma once
// File permissions bind every user but root, who writes through them. A case that checks
// what the program does with a read-only file or folder runs through this helper, so that
// it runs the same as root (as CI does) and fails rather than skips.
#include <functional>

namespace testing_support {

// Runs `body` here when the test is not root. As root, runs it in a forked child that
// has dropped to the user "nobody" (uid and gid 65534 where there is no such user), with
// TMPDIR a fresh folder that the child owns, so a TestEnv made inside `body` is its own.
// The test fails when the child cannot drop or `body` fails in it.
void runUnprivileged(const std::function<void()>& body);

} // namespace testing_support
