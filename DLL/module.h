#pragma once
// What keeps the library loaded: live objects and locks on the class object.
namespace numvox::module {

long objectCreated();
long objectDestroyed();
long lock();
long unlock();
// No object and no lock remains.
bool canUnload();

} // namespace numvox::module
