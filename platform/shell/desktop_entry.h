#pragma once
// A freedesktop desktop entry ("[Desktop Entry]" group) built key by key and written with
// the format's escaping rules, so that any path or name stays data: string values escape
// backslashes and control characters, Exec arguments are quoted and "%" is doubled.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace platform {

class DesktopEntry {
  public:
    // A string value (Name, Icon, Comment, ...), escaped.
    void set(const QString& key, const QString& value);
    // A list value ("MimeType", "Categories"): items escaped, each ended by ";".
    void setList(const QString& key, const QStringList& items);
    // The Exec key: a program and its arguments, each quoted as the format requires,
    // followed by a field code such as "%f" (not escaped) when given.
    void setExec(const QStringList& arguments, const QString& fieldCode = {});

    QByteArray text() const;
    // Written atomically; `executable` marks a launcher on the desktop as runnable.
    bool write(const QString& path, bool executable = false) const;

    static QString escapeString(const QString& value);
    static QString quoteArgument(const QString& argument);

    // Reading back: the raw value of `key` in the "[Desktop Entry]" group of a file ("" when
    // missing), string escapes undone, and an Exec value split into its arguments (field
    // codes kept as they stand).
    static QString readValue(const QString& file, const QString& key);
    static QString unescapeString(const QString& value);
    static QStringList parseExec(const QString& value);

  private:
    std::vector<std::pair<QString, QString>> values_;
};

} // namespace platform
