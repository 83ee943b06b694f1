#include "platform/profile/profile.h"

#include "platform/registry/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include <string_view>

namespace platform {
namespace {

// Far beyond any profile of ours; a larger file reads as missing and is never replaced.
constexpr std::size_t kMaxProfileBytes = std::size_t(16) << 20;
constexpr const char kBom[] = "\xEF\xBB\xBF";

// Windows-1251, 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

QString fromCp1251(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        *d++ = b < 0x80    ? QChar(b)
               : b >= 0xC0 ? QChar(char16_t(0x0410 + (b - 0xC0)))
                           : QChar(kCp1251High[b - 0x80]);
    }
    return out;
}

bool isAscii(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

QString decode(QByteArrayView bytes) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    // A byte-order mark counts only at the start of the file (splitLines drops it there);
    // anywhere else it is a character of the line, for reads and writes alike.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1251(bytes) : text;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

QString cut(QString s) {
    if (s.size() > kProfileValueMax) {
        qsizetype n = kProfileValueMax;
        if (s[n - 1].isHighSurrogate()) --n; // never leave half a character
        s.truncate(n);
    }
    return s;
}

// One line of a profile file, classified. A header without "]" and a line without "="
// are neither; ";" starts a comment.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;  // section or key name, trimmed
    QString value; // key lines: the text after "=", trimmed
};

Parsed parseLine(QByteArrayView raw) {
    // The platform's reader works on C strings: a NUL ends the line's text.
    if (qsizetype nul = raw.indexOf('\0'); nul >= 0) raw = raw.first(nul);
    Parsed p;
    QString text = decode(raw);
    QStringView line = trimBlanks(text);
    if (line.isEmpty() || line.front() == u';') return p;
    if (line.front() == u'[') {
        qsizetype close = line.lastIndexOf(u']');
        if (close > 0) {
            p.kind = Parsed::Section;
            p.name = trimBlanks(line.mid(1, close - 1)).toString();
        }
        return p;
    }
    qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return p;
    p.kind = Parsed::Key;
    p.name = trimBlanks(line.first(eq)).toString();
    p.value = trimBlanks(line.mid(eq + 1)).toString();
    return p;
}

// Lines without their ends; LF or CR LF end a line, the last line may lack one.
QList<QByteArrayView> splitLines(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    if (bytes.startsWith(kBom)) bytes = bytes.sliced(3);
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype eol = bytes.indexOf('\n', pos);
        qsizetype end = eol < 0 ? bytes.size() : eol;
        QByteArrayView line = bytes.sliced(pos, end - pos);
        if (line.endsWith('\r')) line.chop(1);
        lines.append(line);
        pos = eol < 0 ? bytes.size() : eol + 1;
    }
    return lines;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section sits in the lines: its header, and one past its last line.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionSpan findSection(const QList<QByteArrayView>& lines, const QString& section) {
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Header lines are few and short: only lines starting with "[" are decoded.
        QByteArrayView t = lines[i].trimmed();
        if (!t.startsWith('[')) continue;
        Parsed p = parseLine(lines[i]);
        if (p.kind != Parsed::Section) continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(p.name, section)) span.header = i;
    }
    if (span.header >= 0) span.end = lines.size();
    return span;
}

QString stripQuotes(QString v) {
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

QString flattenLines(QString s) {
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

} // namespace

QString profileDecodeLine(const QByteArray& bytes) {
    return decode(bytes);
}

namespace {

// A file's first sections by name, each with its keys in order: what reads look up.
struct ParsedProfile {
    struct Key {
        QString name;  // case-folded
        QString value; // unquoted and cut, ready to return
    };
    struct Section {
        QString name; // case-folded
        QList<Key> keys;
    };
    QByteArray bytes;
    QList<Section> sections;
};

ParsedProfile parseProfile(QByteArray bytes) {
    ParsedProfile parsed;
    parsed.bytes = std::move(bytes);
    ParsedProfile::Section* current = nullptr;
    for (QByteArrayView line : splitLines(parsed.bytes)) {
        Parsed p = parseLine(line);
        if (p.kind == Parsed::Section) {
            parsed.sections.append({p.name.toCaseFolded(), {}});
            current = &parsed.sections.back();
        } else if (p.kind == Parsed::Key && current) {
            current->keys.append({p.name.toCaseFolded(), cut(stripQuotes(std::move(p.value)))});
        }
    }
    return parsed;
}

FileRead readWhole(const QString& file, QByteArray& bytes) {
    std::string raw;
    const FileRead r = readWholeFile(QFile::encodeName(file).toStdString(), raw, kMaxProfileBytes);
    bytes = QByteArray(raw.data(), qsizetype(raw.size()));
    return r;
}

// Skin loading reads hundreds of values, each from the file anew. The file is still
// read every time, but when its bytes equal those of a recent read the parse of that
// read is reused: a changed file is always seen.
const ParsedProfile* parsedProfile(const QString& file) {
    struct Entry {
        QString file;
        ParsedProfile parsed;
    };
    thread_local QList<Entry> cache; // most recent first
    QByteArray bytes;
    if (readWhole(file, bytes) != FileRead::Ok) return nullptr;
    for (qsizetype i = 0; i < cache.size(); ++i) {
        if (cache[i].file == file && cache[i].parsed.bytes == bytes) {
            if (i != 0) cache.move(i, 0);
            return &cache.front().parsed;
        }
    }
    for (qsizetype i = 0; i < cache.size(); ++i)
        if (cache[i].file == file) cache.removeAt(i--);
    cache.prepend({file, parseProfile(std::move(bytes))});
    constexpr qsizetype kFiles = 4;
    if (cache.size() > kFiles) cache.resize(kFiles);
    return &cache.front().parsed;
}

} // namespace

QString profileRead(const QString& file, const QString& section, const QString& key,
                    const QString& fallback) {
    if (const ParsedProfile* p = parsedProfile(file)) {
        const QString sectionName = section.toCaseFolded(), keyName = key.toCaseFolded();
        for (const auto& s : p->sections) {
            if (s.name != sectionName) continue;
            for (const auto& k : s.keys)
                if (k.name == keyName) return k.value;
            break; // only the first section of a name is searched
        }
    }
    QString def = fallback;
    while (!def.isEmpty() && isBlank(def.back()))
        def.chop(1);
    return cut(def);
}

namespace {

// A line as the file holds it: its bytes, and the end that follows them ("\r\n", "\n";
// a last line may end in "\r" or nothing).
struct RawLine {
    QByteArray text;
    QByteArray end;
};

QList<RawLine> splitRawLines(QByteArrayView bytes) {
    QList<RawLine> lines;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype eol = bytes.indexOf('\n', pos);
        if (eol < 0) {
            // A CR that ends the last line is its end for the reader as well.
            QByteArrayView last = bytes.sliced(pos);
            const bool cr = last.endsWith('\r');
            lines.append({last.chopped(cr ? 1 : 0).toByteArray(), cr ? "\r" : ""});
            break;
        }
        const qsizetype cr = eol > pos && bytes[eol - 1] == '\r' ? 1 : 0;
        lines.append({bytes.sliced(pos, eol - cr - pos).toByteArray(), cr ? "\r\n" : "\n"});
        pos = eol + 1;
    }
    return lines;
}

bool isBlankByte(char c) {
    return c == ' ' || c == '\t';
}

// The key line that gives a key a new value: the old line's bytes up to the "=", and the
// blanks after it unless the value brings its own, then the value; so only the value
// changes. Where those bytes would read differently joined with the value (a Windows-1251
// key before a value in UTF-8), the line is written anew in UTF-8 with the file's
// spelling of the key.
QByteArray replacedKeyLine(const QByteArray& old, const QString& name, const QString& value) {
    const QByteArray fresh = (name + u'=' + value).toUtf8();
    const qsizetype eq = old.indexOf('=');
    if (eq < 0) return fresh;
    qsizetype from = eq + 1;
    if (value.isEmpty() || !isBlank(value.front()))
        while (from < old.size() && isBlankByte(old[from]))
            ++from;
    const QByteArray kept = old.first(from) + value.toUtf8();
    const Parsed want = parseLine(fresh), got = parseLine(kept);
    return got.kind == Parsed::Key && got.name == name && got.value == want.value ? kept : fresh;
}

// One value into the lines: in place when its key is there, else at the end of its
// section, or in a new section at the end; new lines end as the file's lines do.
void putValue(QList<RawLine>& lines, const QString& section, const QString& key, const QString& value,
              const QByteArray& end) {
    QList<QByteArrayView> views;
    views.reserve(lines.size());
    for (const RawLine& l : lines)
        views.append(l.text);
    const QString sectionName = flattenLines(section);
    const QString keyName = flattenLines(key);
    const QString text = flattenLines(value);
    const QByteArray keyLine = (keyName + u'=' + text).toUtf8();

    SectionSpan span = findSection(views, sectionName);
    if (span.header < 0) {
        if (!lines.isEmpty() && !lines.back().text.trimmed().isEmpty()) lines.append({{}, end});
        lines.append({('[' + sectionName + ']').toUtf8(), end});
        lines.append({keyLine, end});
        return;
    }
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        Parsed p = parseLine(views[i]);
        if (p.kind == Parsed::Key && sameName(p.name, keyName)) {
            // Keep the file's own spelling of the key.
            lines[i].text = replacedKeyLine(lines[i].text, p.name, text);
            return;
        }
    }
    qsizetype insert = span.end;
    while (insert > span.header + 1 && views[insert - 1].trimmed().isEmpty())
        --insert;
    lines.insert(insert, {keyLine, end});
}

} // namespace

bool profileWrite(const QString& file, const QString& section, const QString& key, const QString& value) {
    return profileWriteAll(file, {{section, key, value}});
}

bool profileWriteAll(const QString& file, const QList<ProfileValue>& values) {
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath())) return false;
    const std::string path = QFile::encodeName(info.absoluteFilePath()).toStdString();
    // Two programs writing at once each see the other's values.
    FileLock lock(path);
    if (!lock.locked()) return false;
    QByteArray old;
    if (readWhole(file, old) == FileRead::Unreadable) return false; // never replace what was not read

    const bool bom = old.startsWith(kBom);
    QList<RawLine> lines = splitRawLines(QByteArrayView(old).sliced(bom ? 3 : 0));
    // New lines end as the file's first ended line does; a new file's with CR LF.
    QByteArray end = "\r\n";
    for (const RawLine& l : lines)
        if (l.end.endsWith('\n')) {
            end = l.end;
            break;
        }
    for (const ProfileValue& v : values)
        putValue(lines, v.section, v.key, v.value, end);

    std::string bytes = bom ? kBom : "";
    qsizetype total = 0;
    for (const RawLine& l : lines)
        total += l.text.size() + 2;
    bytes.reserve(std::size_t(total) + bytes.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const RawLine& l = lines[i];
        bytes.append(l.text.constData(), std::size_t(l.text.size()));
        bytes.append(l.end.constData(), std::size_t(l.end.size()));
        // A last line without a whole end that is no longer last gets one.
        if (i + 1 < lines.size() && !l.end.endsWith('\n')) {
            const QByteArray& rest = l.end.isEmpty() ? end : QByteArray("\n");
            bytes.append(rest.constData(), std::size_t(rest.size()));
        }
    }
    // Nothing changes: the file is left as it is (also one that may not be written).
    if (old.size() == qsizetype(bytes.size()) && std::string_view(old.constData(), bytes.size()) == bytes)
        return true;
    return replaceWholeFile(path, bytes, 0644);
}

} // namespace platform
