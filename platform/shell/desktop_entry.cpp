/*
 * Builds a "[Desktop Entry]" group and reads single values back from such a file. The setters
 * escape their input at once and append finished pairs to values_, so text() only joins them and
 * write() saves the result. Pairs come out in the order they were set, and setting a key twice
 * gives two lines. Reading does not touch values_: readValue() returns raw text, unescapeString()
 * undoes the string escapes, and parseExec() does the same before it splits the arguments.
 */
#include "platform/shell/desktop_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

void DesktopEntry::set(const QString& key, const QString& value) {
    values_.emplace_back(key, escapeString(value));
}

void DesktopEntry::setList(const QString& key, const QStringList& items) {
    QString joined;
    for (const QString& item : items) {
        QString escaped = escapeString(item);
        // The separator is escaped after escapeString(), which would otherwise double this
        // backslash: "a;b" becomes "a\;b" and is then ended by ";".
        escaped.replace(QLatin1Char(';'), QStringLiteral("\\;"));
        joined += escaped + QLatin1Char(';');
    }
    values_.emplace_back(key, joined);
}

void DesktopEntry::setExec(const QStringList& arguments, const QString& fieldCode) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << quoteArgument(argument);
    // Quoting comes first, then the string escaping of the whole value.
    QString value = escapeString(quoted.join(QLatin1Char(' ')));
    // Added after both layers, so that its "%" stays single and it stands outside any quotes.
    if (!fieldCode.isEmpty()) value += QLatin1Char(' ') + fieldCode;
    values_.emplace_back(QStringLiteral("Exec"), value);
}

QString DesktopEntry::escapeString(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    // A leading blank would be trimmed by readers.
    if (out.startsWith(QLatin1Char(' '))) out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

// The four characters that get a backslash are all in the reserved list, so a backslash is only
// added inside quotes, where parseExec() takes it off again. An empty argument becomes "" and so
// keeps its place.
QString DesktopEntry::quoteArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString body;
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (reserved.contains(c)) needsQuotes = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            body += QLatin1Char('\\');
        body += c;
        // A literal percent sign is written twice, quoted or not.
        if (c == QLatin1Char('%')) body += c;
    }
    return needsQuotes ? QLatin1Char('"') + body + QLatin1Char('"') : body;
}

QString DesktopEntry::readValue(const QString& file, const QString& key) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    bool inMainGroup = false;
    const QByteArray wanted = key.toUtf8();
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup || line.startsWith('#')) continue;
        const qsizetype eq = line.indexOf('=');
        // Cuts at the first "=", so a value may hold more of them; a line without one, or with
        // nothing before it, is passed over. The first match wins. Trimming also strips outer
        // blanks from the value, hence the "\s" that escapeString() writes for a leading one.
        if (eq > 0 && line.left(eq).trimmed() == wanted) return QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return {};
}

QString DesktopEntry::unescapeString(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (value.at(++i).unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        default:
            // An unknown escape such as "\;" keeps its backslash, so a later step can still see
            // it.
            out += QLatin1Char('\\');
            out += value.at(i);
        }
    }
    return out;
}

QStringList DesktopEntry::parseExec(const QString& value) {
    // Undone before splitting, the reverse of setExec(): a\\$b inside quotes in the file is a\$b
    // here, and the quote branch below turns it into a$b.
    const QString text = unescapeString(value);
    QStringList arguments;
    QString current;
    // Kept apart from whether `current` is empty, so that "" counts as an argument while a run of
    // blanks adds none.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                current += text.at(++i);
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inArgument) arguments << current;
            current.clear();
            inArgument = false;
        } else {
            inArgument = true;
            if (c == QLatin1Char('"'))
                quoted = true;
            else
                current += c;
        }
    }
    if (inArgument) arguments << current;
    return arguments;
}

QByteArray DesktopEntry::text() const {
    QByteArray out = "[Desktop Entry]\n";
    for (const auto& [key, value] : values_)
        out += key.toUtf8() + '=' + value.toUtf8() + '\n';
    return out;
}

bool DesktopEntry::write(const QString& path, bool executable) const {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text());
    // Only here does the new content take the place of `path`; an earlier write error makes
    // commit() fail and leaves the old file.
    if (!file.commit()) return false;
    if (executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return true;
}

} // namespace platform
