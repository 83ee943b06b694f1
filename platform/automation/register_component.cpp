// register_component [-u] LIBRARY: registers (or with -u removes) a component library in
// the user's class registry. The build runs it for Numvox, as an installer would.
#include "platform/automation/registrar.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool unregister = argc == 3 && std::strcmp(argv[1], "-u") == 0;
    if (argc != 2 && !unregister) {
        std::fprintf(stderr, "usage: %s [-u] LIBRARY\n", argv[0]);
        return 2;
    }
    const char* path = argv[argc - 1];
    const auto r = unregister ? automation::unregisterLibrary(path) : automation::registerLibrary(path);
    if (automation::failed(r.result)) {
        std::fprintf(stderr, "%s (0x%08X)\n", r.message.c_str(), unsigned(r.result));
        return 1;
    }
    return 0;
}
