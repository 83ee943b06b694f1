// Draws the skin "Night" that ships with the program: the built-in look's own pictures,
// drawn by the same painter and turned dark (each colour's lightness mirrored, its hue
// kept), put on four state sheets at the built-in key places, with its corner frames,
// bottom strip and a skin.ini for the loader. Run by the build:
//   tallimo_draw_night_skin <skin folder>
#include "calculator/key_table.h"
#include "skin/art_painter.h"
#include "skin/builtin_art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kPx = 15; // twips per pixel of the built-in places
constexpr int kBigWidth = 244, kBigHeight = 463, kSmallHeight = 288;

// How a picture turns dark: every colour mirrored (keys: light caps with dark ink become
// dark caps with light ink), only the light ones (the case around the dark head), or none
// (what already stands on the dark head).
enum class Turn { All, Light, None };

// The colour with its lightness mirrored into a dark range; hue and saturation kept.
QColor dark(const QColor& c, Turn turn = Turn::All) {
    float h = 0, s = 0, l = 0, a = 0;
    c.getHslF(&h, &s, &l, &a);
    if (turn == Turn::None || (turn == Turn::Light && l < 0.4f)) return c;
    return QColor::fromHslF(h, s, 0.07f + 0.83f * (1.0f - l), a);
}

QImage darkImage(const QImage& source, Turn turn = Turn::All) {
    QImage out = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = dark(QColor::fromRgb(line[x]), turn).rgb();
    }
    return out;
}

// The platform's colour number: red + 256 green + 65536 blue.
QByteArray colourNumber(const QColor& c) {
    return QByteArray::number(c.red() + 256 * c.green() + 65536 * c.blue());
}

QRect keyPlace(const KeyRow& row) {
    return QRect(row.place.left / kPx, row.place.top / kPx, row.place.width / kPx, row.place.height / kPx);
}

bool save(const QImage& image, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return image.save(path, "PNG");
}

struct Ini {
    QByteArray text;
    void section(const char* name) { text += QByteArray("[") + name + "]\r\n"; }
    void value(const char* key, const QByteArray& v) { text += QByteArray(key) + '=' + v + "\r\n"; }
    void value(const char* key, int v) { value(key, QByteArray::number(v)); }
    void place(int height, int left, int top, int width) {
        value("Height", height);
        value("Left", left);
        value("Top", top);
        value("Width", width);
    }
};

void textArea(Ini& ini, const char* section, bool hasVisible, int alignment, const char* font, int size,
              bool bold, const QColor& fore, QRect place) {
    ini.section(section);
    if (hasVisible) ini.value("Visible", 1);
    if (alignment >= 0) ini.value("Alignment", alignment);
    ini.value("FontName", font);
    ini.value("FontSize", size);
    ini.value("FontBold", bold ? 1 : 0);
    ini.value("ForeColor", colourNumber(fore));
    ini.place(place.height(), place.left(), place.top(), place.width());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <skin folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const ArtImages art = drawBuiltinArt();
    const QColor face = dark(skin_art::kFace);

    // Four sheets: every key at rest, under the pointer, pressed (on), on under the pointer.
    const char* const sheetFiles[] = {"default.png", "hover.png", "select.png", "enable.png"};
    const QImage background = darkImage(art[static_cast<int>(BuiltinList::imgDefMain)][0], Turn::Light);
    for (int state = 0; state < 4; ++state) {
        QImage sheet(kBigWidth, kBigHeight, QImage::Format_RGB32);
        sheet.fill(face);
        QPainter p(&sheet);
        p.drawImage(0, 0, background);
        for (const KeyRow& row : kKeyTable) {
            const int picture = row.first - 1 + std::min(state, int(row.states) - 1);
            const QImage& source = art[static_cast<int>(row.art)][picture];
            p.drawImage(keyPlace(row),
                        darkImage(source, row.art == BuiltinList::imgDefMinClose ? Turn::None : Turn::All));
        }
        p.end();
        if (!save(sheet, folder + u'/' + QLatin1String(sheetFiles[state]))) return 1;
    }
    const auto& corner = art[static_cast<int>(BuiltinList::imgDefUgol)];
    for (int n = 1; n <= 11; ++n)
        if (!save(darkImage(corner[n - 1], Turn::None), folder + QStringLiteral("/anim/frame%1.png").arg(n)))
            return 1;
    if (!save(darkImage(art[static_cast<int>(BuiltinList::imgDefNiz)][0], Turn::Light),
              folder + QStringLiteral("/strip.png")))
        return 1;

    Ini ini;
    ini.section("General");
    ini.value("Program", "Tallimo");
    ini.value("Title", "Night");
    ini.value("Author", "Tallimo developers");
    ini.section("FormSize");
    ini.value("BigWidth", kBigWidth);
    ini.value("BigHeight", kBigHeight);
    ini.value("SmallWidth", kBigWidth);
    ini.value("SmallHeight", kSmallHeight);
    ini.value("RoundX", 15);
    ini.value("RoundY", 15);
    ini.section("Graphics");
    for (int state = 0; state < 4; ++state)
        ini.value(state == 0   ? "Default"
                  : state == 1 ? "Hover"
                  : state == 2 ? "Select"
                               : "Enable",
                  sheetFiles[state]);
    ini.section("Animation");
    ini.value("Visible", 1);
    ini.value("\xD0\xA1heck", 10000); // the key begins with the Cyrillic Es
    ini.value("Probability", 50);
    ini.value("Interval", 100);
    for (int n = 1; n <= 11; ++n)
        ini.value(("File" + QByteArray::number(n)).constData(),
                  "anim\\frame" + QByteArray::number(n) + ".png");
    ini.place(16, 26, 0, 76);
    ini.section("Other");
    ini.value("KeySleep", 100);
    ini.section("HorizontalPicture");
    ini.value("Visible", 1);
    ini.place(11, 0, 253, 238);
    ini.value("File", "strip.png");
    ini.section("VerticallyPicture");
    ini.value("Visible", 0);

    textArea(ini, "Display", false, 1, "Arial", 13, true, dark(skin_art::kBlue), QRect(26, 49, 185, 19));
    textArea(ini, "DisplayMemo", true, 1, "Arial", 9, true, dark(QColor(88, 88, 88)), QRect(80, 21, 131, 19));
    ini.section("ListBox");
    ini.value("Visible", 1);
    ini.value("Space", 24);
    ini.value("Appearance", 0);
    ini.value("FontName", "Courier New");
    ini.value("FontSize", 9);
    ini.value("ForeColor", colourNumber(dark(QColor(77, 74, 60))));
    ini.value("BackColor", colourNumber(dark(QColor(189, 187, 170))));
    ini.place(82, 15, 263, 211);
    textArea(ini, "Label", true, 2, "Arial", 8, false, dark(QColor(77, 74, 60)), QRect(14, 355, 211, 69));

    for (const KeyRow& row : kKeyTable) {
        const QRect r = keyPlace(row);
        ini.section(row.section);
        ini.value("Visible", 1);
        ini.place(r.height(), r.left(), r.top(), r.width());
    }

    QFile file(folder + QStringLiteral("/skin.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ini.text) != ini.text.size())
        return 1;
    return 0;
}
