// A program that the automation tests copy into a folder of their own: it creates the
// ProgID named by its argument, as a program does at its start, and prints the outcome
// ("0x<result> <library path>"), then the words for 21 when the object was created.
#include "platform/automation/bstr_text.h"
#include "platform/automation/dispatch_object.h"

#include <cstdio>

using namespace automation;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    DispatchObject object;
    const HResult h = object.create(argv[1]);
    std::printf("0x%08X %s\n", unsigned(h), object.libraryPath().c_str());
    if (failed(h)) return 1;
    Variant args[] = {byValue(21), byValue(0), byValue(0)};
    Variant result;
    if (failed(object.call(u"Vemt", args, &result))) return 1;
    std::printf("%s\n", toQString(result.bstr).toUtf8().constData());
    variantClear(result);
    return 0;
}
