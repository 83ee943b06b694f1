/*
 * Maps ProgIDs and class identifiers to component libraries through sections of a settings store.
 * Registration writes four sections that refer to each other by identifiers in text form; the
 * ProgID section leads to the class section, which holds the library path. Lookup goes the same
 * way in two steps, from text to Guid and from Guid to location, and gives nullopt when either
 * finds nothing. Writing and removal build their section names with the same functions, so both
 * address the same entries.
 */
#include "platform/automation/class_registry.h"

#include "platform/automation/guid_text.h"

#include <algorithm>

namespace automation {
namespace {

// Folds only A to Z, so the locale has no say. The length test comes first because std::equal
// takes b's length on trust.
bool sameKey(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

} // namespace

ClassRegistry::ClassRegistry() : store_(StoreName) {}

std::string ClassRegistry::progIdSection(std::string_view progId) {
    return "ProgID\\" + std::string(progId);
}
std::string ClassRegistry::classSection(const Guid& clsid) {
    return "CLSID\\" + guidToString(clsid);
}
std::string ClassRegistry::typeLibSection(const Guid& libId, std::string_view version) {
    return "TypeLib\\" + guidToString(libId) + "\\" + std::string(version);
}
std::string ClassRegistry::interfaceSection(const Guid& iid) {
    return "Interface\\" + guidToString(iid);
}

// The writes are chained with &&, so the first failure stops the rest, and sections written before
// it stay in the store.
HResult ClassRegistry::registerServer(const InprocServerEntry& e) {
    const std::string clsid = guidToString(e.clsid);
    const std::string libId = guidToString(e.libId);
    const bool ok = store_.writeAll(classSection(e.clsid), {{"Name", e.className},
                                                            {"ProgID", e.progId},
                                                            {"InprocServer32", e.libraryPath},
                                                            {"ThreadingModel", e.threadingModel},
                                                            {"TypeLib", libId},
                                                            {"Version", e.typeLibVersion}}) &&
                    store_.writeAll(progIdSection(e.progId), {{"CLSID", clsid}}) &&
                    store_.writeAll(typeLibSection(e.libId, e.typeLibVersion),
                                    {{"Name", e.typeLibName}, {"Path", e.libraryPath}, {"Flags", "0"}}) &&
                    store_.writeAll(interfaceSection(e.iid),
                                    {{"Name", e.interfaceName},
                                     {"ProxyStubClsid32", guidToString(CLSID_AutomationMarshaler)},
                                     {"TypeLib", libId},
                                     {"Version", e.typeLibVersion}});
    return ok ? hr::Ok : hr::SelfRegClass;
}

HResult ClassRegistry::unregisterServer(const InprocServerEntry& e) {
    bool ok = true;
    // An unset optional compares unequal to a Guid, so a missing or malformed ProgID is skipped
    // without counting as a failure. Each removal stands before "&& ok" so that it is tried even
    // after an earlier one failed.
    if (clsidFromProgId(e.progId) == e.clsid) ok = store_.removeSection(progIdSection(e.progId)) && ok;
    ok = store_.removeSection(classSection(e.clsid)) && ok;
    ok = store_.removeSection(typeLibSection(e.libId, e.typeLibVersion)) && ok;
    ok = store_.removeSection(interfaceSection(e.iid)) && ok;
    return ok ? hr::Ok : hr::SelfRegClass;
}

std::optional<Guid> ClassRegistry::clsidFromProgId(std::string_view progId) const {
    if (progId.empty()) return std::nullopt;
    const auto text = store_.value(progIdSection(progId), "CLSID");
    // Text that is no well-formed identifier gives nullopt, just like a missing entry.
    return text ? guidFromString(*text) : std::nullopt;
}

std::optional<ClassLocation> ClassRegistry::find(const Guid& clsid) const {
    ClassLocation where{clsid, {}, {}, {}};
    bool found = false;
    for (auto& [key, value] : store_.entries(classSection(clsid))) {
        const std::string& name = key; // a structured binding is no capture for every compiler yet
        auto is = [&name](std::string_view wanted) { return sameKey(name, wanted); };
        if (is("InprocServer32")) {
            where.libraryPath = value;
            // An empty path counts as no registration. Only this key decides; a missing ProgID or
            // ThreadingModel just leaves its field empty.
            found = !value.empty();
        } else if (is("ProgID")) {
            where.progId = value;
        } else if (is("ThreadingModel")) {
            where.threadingModel = value;
        }
    }
    if (!found) return std::nullopt;
    return where;
}

std::optional<ClassLocation> ClassRegistry::findByProgId(std::string_view progId) const {
    const auto clsid = clsidFromProgId(progId);
    return clsid ? find(*clsid) : std::nullopt;
}

} // namespace automation
