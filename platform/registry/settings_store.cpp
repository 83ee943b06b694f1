#include "platform/registry/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// File format, one entry per line, LF line ends:
//   #TallimoSettings 1        first line: marks the file as ours
//   [section]
//   key=value
//   #end                      last line: a file without it was cut short
// Names and values escape backslash, CR, LF and tab as \\ \r \n \t; names also escape
// "=", "[", "]" and "#" so that a line's kind never depends on its content.
// Anything else (missing marks, a bad escape, a line of no kind) means the file is not
// trustworthy and the store reads as empty.

namespace platform {
namespace {

constexpr const char* kHeader = "#TallimoSettings 1";
constexpr const char* kTrailer = "#end";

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

bool unescape(const std::string& text, std::size_t from, std::size_t to, std::string& out) {
    out.clear();
    for (std::size_t i = from; i < to; ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= to) return false;
        switch (text[i]) {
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
            out += '=';
            break;
        case '[':
            out += '[';
            break;
        case ']':
            out += ']';
            break;
        case '#':
            out += '#';
            break;
        default:
            return false;
        }
    }
    return true;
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

bool parse(const std::string& bytes, Document& doc) {
    doc.clear();
    std::size_t pos = 0;
    bool first = true;
    bool ended = false;
    while (pos < bytes.size()) {
        std::size_t eol = bytes.find('\n', pos);
        if (eol == std::string::npos) return false; // every line of ours ends in LF
        if (ended) return false;                    // nothing may follow the trailer
        std::size_t begin = pos;
        pos = eol + 1;
        if (first) {
            if (bytes.compare(begin, eol - begin, kHeader) != 0) return false;
            first = false;
            continue;
        }
        if (bytes.compare(begin, eol - begin, kTrailer) == 0) {
            ended = true;
            continue;
        }
        if (begin == eol) return false;
        if (bytes[begin] == '[') {
            if (bytes[eol - 1] != ']' || eol - begin < 2) return false;
            Section s;
            if (!unescape(bytes, begin + 1, eol - 1, s.name)) return false;
            if (findPlain(bytes, begin + 1, eol - 1, ']') != std::string::npos) return false;
            doc.push_back(std::move(s));
            continue;
        }
        if (doc.empty()) return false;
        std::size_t eq = findPlain(bytes, begin, eol, '=');
        if (eq == std::string::npos) return false;
        std::string key, value;
        if (!unescape(bytes, begin, eq, key) || !unescape(bytes, eq + 1, eol, value)) return false;
        doc.back().entries.emplace_back(std::move(key), std::move(value));
    }
    return ended;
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

bool readAll(const std::string& path, std::string& bytes) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return n == 0;
        }
        bytes.append(buf, std::size_t(n));
    }
}

Document load(const std::string& path) {
    std::string bytes;
    Document doc;
    if (!readAll(path, bytes) || !parse(bytes, doc)) doc.clear();
    return doc;
}

const Section* findSection(const Document& doc, const std::string& name) {
    for (const Section& s : doc)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

Section* findSection(Document& doc, const std::string& name) {
    return const_cast<Section*>(findSection(static_cast<const Document&>(doc), name));
}

bool makeDirs(const std::string& dir) {
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        std::string part = dir.substr(0, pos);
        if (part.empty()) continue;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeFully(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Temp file in the same folder, flushed to disk, then renamed over the old file:
// a reader sees the old file or the new one, never a part.
bool replaceFile(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeFully(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) {
        // Make the rename itself durable; the new file is whole either way.
        if (int dir = ::open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }
    ::unlink(tmp.c_str());
    return false;
}

// Runs one read-modify-write under an exclusive lock, so that two programs writing
// at once (the calculator and the component's registration) do not lose each
// other's values. `change` returns false when there is nothing to write.
template <class Change> bool update(const std::string& path, Change change) {
    std::string dir = path.substr(0, path.rfind('/'));
    if (!makeDirs(dir)) return false;
    std::string lockPath = path + ".lock";
    int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return false;
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    Document doc = load(path);
    bool ok = true;
    if (change(doc)) ok = replaceFile(path, serialize(doc));
    ::close(lock);
    return ok;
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
    Document doc = load(filePath());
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
    Document doc = load(filePath());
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
    if (!value(section, key)) return true;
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
    if (!findSection(load(filePath()), section)) return true;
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
    if (!findSection(load(filePath()), section)) return true;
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
