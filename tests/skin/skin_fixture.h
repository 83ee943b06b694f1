#pragma once
// A skin folder drawn by the tests: four state sheets in which every pixel tells its x, y
// and state (so a wrong cut, swapped coordinates, a stretched sheet or the wrong sheet
// shows at once), eleven corner frames, a GIF and a JPEG strip, and a skin.ini that
// names them through "\" subfolders in letter cases other than the files', with every
// one of the 44 key sections and the four text areas. The ini is kept as sections so
// that a test can change, empty or drop any value before writing it.
#include "calculator/key_table.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace skin_fixture {

constexpr int kBigWidth = 240, kBigHeight = 440, kSmallWidth = 240, kSmallHeight = 300;

// The pixel of sheet `state` (0 Default, 1 Hover, 2 Select, 3 Enable) at (x, y); variant
// 1 draws a second, different skin.
QRgb sheetPixel(int state, int x, int y, int variant = 0);
QImage sheetImage(int state, int variant = 0, int width = kBigWidth, int height = kBigHeight);

// The 44 key sections in the stages' order, with their states and ids.
struct FixtureKey {
    KeyId key;
    QByteArray section;
    int states;
    QRect rect; // pixels
};
QList<FixtureKey> fixtureKeys();

class SkinIniText {
  public:
    enum Encoding { Utf8, Cp1251 };
    void set(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    void remove(const QByteArray& section, const QByteArray& key);
    void removeSection(const QByteArray& section);
    QByteArray value(const QByteArray& section, const QByteArray& key) const;
    // CR LF line ends; Cp1251 writes the Cyrillic letters as one byte each.
    QByteArray bytes(Encoding encoding) const;

    struct Section {
        QByteArray name;
        QList<QPair<QByteArray, QByteArray>> values;
    };
    QList<Section> sections;
};

// The fixture's skin.ini (UTF-8 text).
SkinIniText fixtureIni();

// Writes the pictures of the fixture (variant as for sheetPixel) into `folder`.
void writePictures(const QString& folder, int variant = 0);
// Writes the pictures and `ini` into `folder`; false when a file could not be written.
bool writeSkin(const QString& folder, const SkinIniText& ini,
               SkinIniText::Encoding encoding = SkinIniText::Utf8, int variant = 0);

} // namespace skin_fixture
