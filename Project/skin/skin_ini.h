#pragma once
// SkinIni: the values of one skin folder's skin.ini in their typed forms. Every value is
// read anew through iniRead (nothing is cached), trimmed, and converted; a text that is no
// number (an empty one included) raises VbError 13, a number beyond its form's range 6.
// Numbers are read in the user's locale without digit grouping, or else with "." as the
// point, so a skin written under any locale loads alike everywhere. "&H" (hexadecimal)
// and "&O" (octal) numbers, as skins made on Windows write them, are read in every
// numeric form as their digits' value, with the same bounds as decimals ("&HFF00" is
// green, "&HFFFF" as a small whole number overflows as 65535 does).
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace skin {

// The skin folder's description file: "skin.ini", or the one entry of that name in
// another letter case, as a skin made on a case-blind file system has it; the path as
// written when there is none. Empty when the entry leads out of the skin's folder (a
// link to a file elsewhere, or a dangling one): such a file is never read or written.
QString skinIniPath(const QString& skinFolder);

// The number a skin value names: an "&H" or "&O" number, or a decimal with the user's
// decimal separator, else "."; nullopt if none.
std::optional<double> skinNumber(QStringView text);

class SkinIni {
  public:
    // skinFolder: the folder's path without a closing "/" (or "\"). Throws VbError 75
    // when its description file leads out of the folder.
    explicit SkinIni(QString skinFolder);

    const QString& folder() const { return folder_; }
    // The folder its pictures are confined to, resolved when the file was looked up.
    const QString& root() const { return root_; }
    const QString& file() const { return file_; }

    // The value as read, blanks kept (the chooser's Title and Author).
    QString asRead(const char* section, const char* key, const char* def) const;
    // The value with its surrounding blanks removed.
    QString text(const char* section, const char* key, const char* def) const;

    // Rounded half to even; 32-bit signed.
    std::int32_t whole(const char* section, const char* key, const char* def) const;
    // Rounded half to even; -32768 to 32767.
    std::int16_t small(const char* section, const char* key, const char* def) const;
    double decimal(const char* section, const char* key, const char* def) const;
    // Single precision, as the font sizes are kept.
    float single(const char* section, const char* key, const char* def) const;
    // 0 off, any other number on; "True" and "False" are taken too.
    bool flag(const char* section, const char* key, const char* def) const;
    // The text compared as a number with 0: false when equal.
    bool visible(const char* section, const char* key) const;
    // A colour number (red + 256 green + 65536 blue); one beyond 0 to 0xFFFFFF is 380.
    std::int32_t colour(const char* section, const char* key, const char* def) const;

  private:
    QString folder_;
    QString file_;
    QString root_;
};

} // namespace skin
