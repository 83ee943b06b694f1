#include "platform/registry/settings_store.h"

#include "platform/registry/atomic_file.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

// File format, one entry per line, LF line ends:
//   #TallimoSettings 1        first line: marks the file as ours
//   [section]
//   key=value
//   #end                      last line: a file without it was cut short
// Names and values escape backslash, CR, LF and tab as \\ \r \n \t; names also escape
// "=", "[", "]" and "#" so that a line's kind never depends on its content. A backslash
// before any other character (a hand-edited "C:\path") stands for itself.
// A file that does not parse whole is read line by line, keeping every entry that reads;
// before such a file is replaced it is kept beside it as "settings.damaged". A file that
// cannot be read at all is never replaced: writes fail until it can be read again.

namespace platform {
namespace {

constexpr const char* kHeader = "#TallimoSettings 1";
constexpr const char* kTrailer = "#end";
constexpr const char* kDamagedName = "settings.damaged";
// Far beyond any store of ours; a larger file is not read (and so never replaced).
constexpr std::size_t kMaxFile = std::size_t(64) << 20;

using Entries = std::vector<std::pair<std::string, std::string>>;

struct Section {
    std::string name;
    Entries entries;
};

using Document = std::vector<Section>;

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](unsigned char c) {
                   return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
               };
               return lower(x) == lower(y);
           });
}

std::string escape(const std::string& text, bool name) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '=':
            out += name ? "\\=" : "=";
            break;
        case '[':
            out += name ? "\\[" : "[";
            break;
        case ']':
            out += name ? "\\]" : "]";
            break;
        case '#':
            out += name ? "\\#" : "#";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescape(const std::string& text, std::size_t from, std::size_t to) {
    std::string out;
    out.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        char c = text[i];
        if (c != '\\' || i + 1 >= to) {
            out += c;
            continue;
        }
        switch (text[++i]) {
        case '\\':
            out += '\\';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '=':
        case '[':
        case ']':
        case '#':
            out += text[i];
            break;
        default:
            out += '\\';
            out += text[i];
        }
    }
    return out;
}

// The first unescaped occurrence of `c` at or after `from`, or npos.
std::size_t findPlain(const std::string& text, std::size_t from, std::size_t to, char c) {
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == c)
            return i;
    }
    return std::string::npos;
}

// Reads every entry it can; true when the file was whole (marks in place, every line of
// a known kind, LF line ends). A last line without its LF was cut short and is not taken;
// entries under a header that does not read belong to no section and are skipped.
bool parse(const std::string& bytes, Document& doc) {
    doc.clear();
    bool whole = true, ended = false;
    bool inSection = false;
    std::size_t pos = 0, line = 0;
    while (pos < bytes.size()) {
        std::size_t eol = bytes.find('\n', pos);
        if (eol == std::string::npos) return false;
        std::size_t begin = pos;
        pos = eol + 1;
        // Ours escape every CR: one before the LF is a line end that an editor converted.
        if (eol > begin && bytes[eol - 1] == '\r') {
            --eol;
            whole = false;
        }
        if (line++ == 0 && bytes.compare(begin, eol - begin, kHeader) == 0) continue;
        if (line == 1) whole = false; // no header
        if (ended) whole = false;     // nothing may follow the trailer
        if (bytes.compare(begin, eol - begin, kTrailer) == 0) {
            ended = true;
            continue;
        }
        if (begin == eol || bytes[begin] == '#') {
            whole = false;
            continue;
        }
        if (bytes[begin] == '[') {
            inSection = bytes[eol - 1] == ']' && eol - begin >= 2 &&
                        findPlain(bytes, begin + 1, eol - 1, ']') == std::string::npos;
            if (inSection)
                doc.push_back({unescape(bytes, begin + 1, eol - 1), {}});
            else
                whole = false;
            continue;
        }
        std::size_t eq = findPlain(bytes, begin, eol, '=');
        if (!inSection || eq == std::string::npos) {
            whole = false;
            continue;
        }
        doc.back().entries.emplace_back(unescape(bytes, begin, eq), unescape(bytes, eq + 1, eol));
    }
    return whole && ended;
}

std::string serialize(const Document& doc) {
    std::string out = kHeader;
    out += '\n';
    for (const Section& s : doc) {
        out += '[' + escape(s.name, true) + "]\n";
        for (const auto& [key, value] : s.entries)
            out += escape(key, true) + '=' + escape(value, false) + '\n';
    }
    out += kTrailer;
    out += '\n';
    return out;
}

struct Loaded {
    FileRead read = FileRead::Missing;
    bool whole = true; // false: damaged, entries salvaged
    std::string bytes;
    Document doc;
};

Loaded load(const std::string& path) {
    Loaded l;
    l.read = readWholeFile(path, l.bytes, kMaxFile);
    if (l.read == FileRead::Ok) l.whole = parse(l.bytes, l.doc);
    return l;
}

const Section* findSection(const Document& doc, const std::string& name) {
    for (const Section& s : doc)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

Section* findSection(Document& doc, const std::string& name) {
    return const_cast<Section*>(findSection(static_cast<const Document&>(doc), name));
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// Runs one read-modify-write under an exclusive lock, so that two programs writing
// at once (the calculator and the component's registration) do not lose each
// other's values. `change` returns false when there is nothing to write.
template <class Change> bool update(const std::string& path, Change change) {
    if (!makeFolders(folderOf(path))) return false;
    FileLock lock(path);
    if (!lock.locked()) return false;
    Loaded old = load(path);
    if (old.read == FileRead::Unreadable) return false;
    if (!change(old.doc)) return true;
    // What could not be read stays on disk for the user, before anything replaces it.
    if (!old.whole && !old.bytes.empty() &&
        !replaceWholeFile(folderOf(path) + "/" + kDamagedName, old.bytes, 0600))
        return false;
    return replaceWholeFile(path, serialize(old.doc), 0600);
}

void put(Section& s, const std::string& key, const std::string& value) {
    for (auto& entry : s.entries)
        if (sameName(entry.first, key)) {
            entry.second = value;
            return;
        }
    s.entries.emplace_back(key, value);
}

} // namespace

SettingsStore::SettingsStore(std::string application) : app_(std::move(application)) {}

std::string SettingsStore::read(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    return value(section, key).value_or(fallback);
}

std::optional<std::string> SettingsStore::value(const std::string& section, const std::string& key) const {
    Document doc = load(filePath()).doc;
    if (const Section* s = findSection(doc, section))
        for (const auto& entry : s->entries)
            if (sameName(entry.first, key)) return entry.second;
    return std::nullopt;
}

std::vector<std::string> SettingsStore::keys(const std::string& section) const {
    std::vector<std::string> names;
    for (auto& entry : entries(section))
        names.push_back(std::move(entry.first));
    return names;
}

std::vector<std::pair<std::string, std::string>> SettingsStore::entries(const std::string& section) const {
    Document doc = load(filePath()).doc;
    if (Section* s = findSection(doc, section)) return std::move(s->entries);
    return {};
}

bool SettingsStore::write(const std::string& section, const std::string& key, const std::string& value) {
    return writeAll(section, {{key, value}});
}

bool SettingsStore::writeAll(const std::string& section,
                             const std::vector<std::pair<std::string, std::string>>& values) {
    return update(filePath(), [&](Document& doc) {
        Section* s = findSection(doc, section);
        if (!s) {
            doc.push_back({section, {}});
            s = &doc.back();
        }
        for (const auto& [key, value] : values)
            put(*s, key, value);
        return true;
    });
}

bool SettingsStore::remove(const std::string& section, const std::string& key) {
    if (Loaded l = load(filePath()); l.read != FileRead::Unreadable && !findSection(l.doc, section))
        return true;
    return update(filePath(), [&](Document& doc) {
        Section* s = findSection(doc, section);
        if (!s) return false;
        auto& e = s->entries;
        auto it =
            std::find_if(e.begin(), e.end(), [&](const auto& entry) { return sameName(entry.first, key); });
        if (it == e.end()) return false;
        e.erase(it);
        return true;
    });
}

bool SettingsStore::removeKeys(const std::string& section, const std::vector<std::string>& keys) {
    if (Loaded l = load(filePath()); l.read != FileRead::Unreadable && !findSection(l.doc, section))
        return true;
    return update(filePath(), [&](Document& doc) {
        Section* s = findSection(doc, section);
        if (!s) return false;
        auto& e = s->entries;
        const auto before = e.size();
        e.erase(std::remove_if(e.begin(), e.end(),
                               [&](const auto& entry) {
                                   return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) {
                                       return sameName(entry.first, k);
                                   });
                               }),
                e.end());
        return e.size() != before;
    });
}

bool SettingsStore::removeSection(const std::string& section) {
    if (Loaded l = load(filePath()); l.read != FileRead::Unreadable && !findSection(l.doc, section))
        return true;
    return update(filePath(), [&](Document& doc) {
        auto it =
            std::find_if(doc.begin(), doc.end(), [&](const Section& s) { return sameName(s.name, section); });
        if (it == doc.end()) return false;
        doc.erase(it);
        return true;
    });
}

std::string SettingsStore::filePath() const {
    return configHome() + "/" + app_ + "/settings";
}

std::string SettingsStore::configHome() {
    // XDG base-directory rule: a relative $XDG_CONFIG_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return std::string(pw->pw_dir) + "/.config";
    return "/tmp";
}

} // namespace platform
