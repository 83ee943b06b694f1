// register_component [-u] [-w] LIBRARY: registers (or with -u removes) a component library
// in the user's class registry, as an installer does. With -w a failure is only reported,
// so that an install on a machine whose settings cannot be written still completes. No
// build runs it: a program finds the components beside itself without a registration.
#include "platform/automation/registrar.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool unregister = false, warnOnly = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0)
            unregister = true;
        else if (std::strcmp(argv[i], "-w") == 0)
            warnOnly = true;
        else if (!path)
            path = argv[i];
        else
            path = nullptr, i = argc;
    }
    if (!path) {
        std::fprintf(stderr, "usage: %s [-u] [-w] LIBRARY\n", argv[0]);
        return 2;
    }
    const auto r = unregister ? automation::unregisterLibrary(path) : automation::registerLibrary(path);
    if (automation::failed(r.result)) {
        std::fprintf(stderr, "%s%s (0x%08X)\n", warnOnly ? "warning: " : "", r.message.c_str(),
                     unsigned(r.result));
        return warnOnly ? 0 : 1;
    }
    return 0;
}
