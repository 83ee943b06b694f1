#include "platform/shell/desktop_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

void DesktopEntry::set(const QString& key, const QString& value)
{
    values_.emplace_back(key, escapeString(value));
}

void DesktopEntry::setList(const QString& key, const QStringList& items)
{
    QString joined;
    for (const QString& item : items) {
        QString escaped = escapeString(item);
        escaped.replace(QLatin1Char(';'), QStringLiteral("\\;"));
        joined += escaped + QLatin1Char(';');
    }
    values_.emplace_back(key, joined);
}

void DesktopEntry::setExec(const QStringList& arguments, const QString& fieldCode)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << quoteArgument(argument);
    // Quoting comes first, then the string escaping of the whole value.
    QString value = escapeString(quoted.join(QLatin1Char(' ')));
    if (!fieldCode.isEmpty())
        value += QLatin1Char(' ') + fieldCode;
    values_.emplace_back(QStringLiteral("Exec"), value);
}

QString DesktopEntry::escapeString(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    // A leading blank would be trimmed by readers.
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

QString DesktopEntry::quoteArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString body;
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (reserved.contains(c))
            needsQuotes = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            body += QLatin1Char('\\');
        body += c;
        // A literal percent sign is written twice, quoted or not.
        if (c == QLatin1Char('%'))
            body += c;
    }
    return needsQuotes ? QLatin1Char('"') + body + QLatin1Char('"') : body;
}

QByteArray DesktopEntry::text() const
{
    QByteArray out = "[Desktop Entry]\n";
    for (const auto& [key, value] : values_)
        out += key.toUtf8() + '=' + value.toUtf8() + '\n';
    return out;
}

bool DesktopEntry::write(const QString& path, bool executable) const
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text());
    if (!file.commit())
        return false;
    if (executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return true;
}

} // namespace platform
