/*
 * Keeps two atomic counts, live objects and locks, whose changes return the new value; canUnload
 * wants both at zero.
 */
#include "DLL/module.h"

#include <atomic>

namespace numvox::module {
namespace {
std::atomic<long> gObjects{0};
std::atomic<long> gLocks{0};
} // namespace

long objectCreated() {
    return ++gObjects;
}
long objectDestroyed() {
    return --gObjects;
}
long lock() {
    return ++gLocks;
}
long unlock() {
    return --gLocks;
}
bool canUnload() {
    return gObjects.load() == 0 && gLocks.load() == 0;
}

} // namespace numvox::module
