/*
 * Makes a complete skin folder for tests out of computed pictures and an editable ini text.
 * fixtureIni fills a SkinIniText through set and takes the key sections from fixtureKeys, so a
 * test can compare a loaded key with the very rectangle that was written. writeSkin then draws the
 * pictures and turns the ini into bytes in the chosen encoding. The picture paths in fixtureIni
 * and writePictures must stay in step, differing only in letter case, slashes and outer blanks.
 */
#include "skin/skin_fixture.h"

#include "skin/skin_stages.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace skin_fixture {

// Red and green hold the low 8 bits of x and y; blue packs the state in bits 6-7, bits 8-10 of x
// in 3-5 and bits 8-10 of y in 0-2. State 2 at (230, 300) gives red 230, green 300 - 256 = 44 and
// blue 128 + 0 + 1 = 129. Pixels stay distinct for states 0 to 3 and coordinates below 2048;
// variant 1 mirrors red, here to 25.
QRgb sheetPixel(int state, int x, int y, int variant) {
    const int r = x & 0xFF, g = y & 0xFF;
    const int b = (state << 6) | (((x >> 8) & 7) << 3) | ((y >> 8) & 7);
    return qRgb(variant ? 255 - r : r, g, b);
}

QImage sheetImage(int state, int variant, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 keeps one 32-bit QRgb per pixel, which is what allows writing through this
        // cast; another image format would need other code.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = sheetPixel(state, x, y, variant);
    }
    return image;
}

QList<FixtureKey> fixtureKeys() {
    QList<FixtureKey> keys;
    // Counts on across the three stages, so that keys of different stages never share a grid cell.
    // Key 7 gets left 40, top 52, width 37 and height 42. Widths run from 36 to 38 and heights
    // from 42 to 45, so no key is square and each stays inside its 40 by 50 cell.
    int i = 0;
    for (int stage = 1; stage <= 3; ++stage)
        for (KeyId id : skin::stageKeys(stage)) {
            const KeyRow& row = keyRow(id);
            // A grid of keys of slightly differing sizes, none square, none alike.
            const QRect rect((i % 6) * 40, (i / 6) * 50 + 2, 38 - i % 3, 45 - i % 4);
            keys.append({id, QByteArray(row.section), row.states, rect});
            ++i;
        }
    return keys;
}

// Replaces a value where it stands, else appends the key to its section, else appends a new
// section. Names are compared byte for byte, so a different letter case makes a separate entry.
void SkinIniText::set(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
    for (Section& s : sections)
        if (s.name == section) {
            for (auto& kv : s.values)
                if (kv.first == key) {
                    kv.second = value;
                    return;
                }
            s.values.append({key, value});
            return;
        }
    sections.append({section, {{key, value}}});
}

// The section itself stays even when its last key goes, and bytes() still writes its heading;
// removeSection drops that too.
void SkinIniText::remove(const QByteArray& section, const QByteArray& key) {
    for (Section& s : sections)
        if (s.name == section) s.values.removeIf([&](const auto& kv) { return kv.first == key; });
}

void SkinIniText::removeSection(const QByteArray& section) {
    sections.removeIf([&](const Section& s) { return s.name == section; });
}

QByteArray SkinIniText::value(const QByteArray& section, const QByteArray& key) const {
    for (const Section& s : sections)
        if (s.name == section)
            for (const auto& kv : s.values)
                if (kv.first == key) return kv.second;
    // A missing section or key reads as empty, just like a key set to an empty value.
    return {};
}

namespace {

QByteArray toCp1251(const QByteArray& utf8) {
    QByteArray out;
    for (QChar c : QString::fromUtf8(utf8)) {
        const char16_t u = c.unicode();
        // ASCII passes unchanged and the 64 letters from U+0410 to U+044F map in order onto 0xC0
        // to 0xFF: U+0421 becomes 0xC0 + 0x11 = 0xD1. Anything else, such as U+0401, turns into a
        // question mark.
        if (u < 0x80)
            out += char(u);
        else if (u >= 0x0410 && u <= 0x044F)
            out += char(0xC0 + (u - 0x0410));
        else
            out += '?';
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // QFile does not create folders, so the parent has to exist before open; if it cannot be made,
    // open fails and the result is false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool saveImage(const QImage& image, const QString& path, const char* format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, format);
}

// A GIF of a two-colour picture (Qt reads GIF but does not write it): uncompressed LZW,
// a clear code every two pixels so that the code width stays at three bits.
QByteArray gifBytes(const QImage& indexed) {
    QByteArray out("GIF89a");
    // GIF stores 16-bit numbers low byte first: 240 is written as F0 00.
    const auto word = [&](int v) {
        out += char(v & 0xFF);
        out += char((v >> 8) & 0xFF);
    };
    word(indexed.width());
    word(indexed.height());
    out += char(0x81); // global colour table of 4 entries
    out += char(0);
    out += char(0);
    // The header promises four colours, so a shorter table is padded with black; otherwise a
    // reader would take the bytes that follow for colours.
    for (int i = 0; i < 4; ++i) {
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : qRgb(0, 0, 0);
        out += char(qRed(c));
        out += char(qGreen(c));
        out += char(qBlue(c));
    }
    out += ',';
    word(0);
    word(0);
    word(indexed.width());
    word(indexed.height());
    out += char(0);
    out += char(2); // minimum code size
    QByteArray data;
    quint32 acc = 0;
    int bits = 0;
    // Packs 3-bit codes from the lowest bit up. Clear, 1, 1 gives 4 + 8 + 64 = 76, so byte 0x4C
    // goes out and one bit waits in acc.
    const auto put = [&](int code) {
        acc |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            data += char(acc & 0xFF);
            acc >>= 8;
            bits -= 8;
        }
    };
    int run = 0;
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            // With a minimum code size of 2, code 4 clears the table and 5 ends the data. Two
            // pixels after a clear add a single table entry, too few to make the reader widen its
            // codes.
            if (run % 2 == 0) put(4);
            // The mask keeps an index from turning into code 4 or 5 or spilling into the next
            // code.
            put(indexed.pixelIndex(x, y) & 3);
            ++run;
        }
    put(5);
    if (bits > 0) data += char(acc & 0xFF);
    // A block's length is one byte, hence at most 255. A 240 by 11 strip takes 3961 codes, or 1486
    // bytes: five full blocks and one of 211. The zero after the loop ends the chain.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out += char(block.size());
        out += block;
    }
    out += char(0);
    out += ';';
    return out;
}

} // namespace

QByteArray SkinIniText::bytes(Encoding encoding) const {
    QByteArray text;
    for (const Section& s : sections) {
        text += '[' + s.name + "]\r\n";
        for (const auto& kv : s.values)
            text += kv.first + '=' + kv.second + "\r\n";
    }
    // The text is built as UTF-8 and converted only at the end, so both encodings come from the
    // same content.
    return encoding == Cp1251 ? toCp1251(text) : text;
}

SkinIniText fixtureIni() {
    SkinIniText ini;
    ini.set("General", "Program", "Tallimo");
    ini.set("General", "Title", "Fixture");
    ini.set("FormSize", "BigWidth", QByteArray::number(kBigWidth));
    ini.set("FormSize", "BigHeight", QByteArray::number(kBigHeight));
    ini.set("FormSize", "SmallWidth", QByteArray::number(kSmallWidth));
    ini.set("FormSize", "SmallHeight", QByteArray::number(kSmallHeight));
    ini.set("FormSize", "RoundX", "12");
    ini.set("FormSize", "RoundY", "10");
    // Names as a skin made on a case-blind system writes them.
    ini.set("Graphics", "Default", "default.BMP");
    ini.set("Graphics", "Hover", "sheets\\HOVER.png");
    ini.set("Graphics", "Select", " Sheets\\select.PNG ");
    ini.set("Graphics", "Enable", "SHEETS\\Enable.bmp");
    ini.set("Animation", "Visible", "1");
    // In UTF-8 this letter is the two bytes D0 A1, in Cp1251 the single byte D1. The h after the
    // escape is no hex digit, so the literal needs no split there.
    ini.set("Animation", "\xD0\xA1heck", "7000"); // the Cyrillic Es
    ini.set("Animation", "Probability", "30");
    ini.set("Animation", "Interval", "50");
    for (int n = 1; n <= 11; ++n)
        ini.set("Animation", "File" + QByteArray::number(n), "Anim\\Frame" + QByteArray::number(n) + ".PNG");
    ini.set("Animation", "Height", "16");
    ini.set("Animation", "Left", "100");
    ini.set("Animation", "Top", "0");
    ini.set("Animation", "Width", "76");
    ini.set("Other", "KeySleep", "150");
    ini.set("HorizontalPicture", "Visible", "1");
    ini.set("HorizontalPicture", "Height", "11");
    ini.set("HorizontalPicture", "Left", "0");
    ini.set("HorizontalPicture", "Top", "289");
    ini.set("HorizontalPicture", "Width", "240");
    ini.set("HorizontalPicture", "File", "Strips\\Bottom.GIF");
    ini.set("VerticallyPicture", "Visible", "2");
    ini.set("VerticallyPicture", "Height", "100");
    ini.set("VerticallyPicture", "Left", "230");
    ini.set("VerticallyPicture", "Top", "100");
    ini.set("VerticallyPicture", "Width", "10");
    ini.set("VerticallyPicture", "File", "strips\\side.jpg");
    const auto text = [&](const char* s, std::initializer_list<QPair<const char*, const char*>> values) {
        for (const auto& kv : values)
            ini.set(s, kv.first, kv.second);
    };
    text("Display", {{"Alignment", "0"},
                     {"FontName", "Times New Roman"},
                     {"FontSize", "8.25"},
                     {"FontBold", "1"},
                     {"FontItalic", "True"},
                     {"ForeColor", "255"},
                     {"Height", "20"},
                     {"Left", "10"},
                     {"Top", "30"},
                     {"Width", "200"}});
    text("DisplayMemo", {{"Visible", "1"},
                         {"Alignment", "2"},
                         {"FontName", "Arial Cyr"},
                         {"FontSize", "9"},
                         {"ForeColor", "65280"},
                         {"Height", "15"},
                         {"Left", "12"},
                         {"Top", "60"},
                         {"Width", "100"}});
    // The switches in these sections are spelled differently on purpose of coverage: 1, True, -1,
    // and a 2 with blanks around it.
    text("ListBox", {{"Visible", " 2 "},
                     {"Space", "30"},
                     {"Appearance", "1"},
                     {"FontName", "Courier New"},
                     {"FontSize", "10"},
                     {"FontUnderline", "-1"},
                     {"ForeColor", "16711680"},
                     {"BackColor", "12632256"},
                     {"Height", "80"},
                     {"Left", "5"},
                     {"Top", "350"},
                     {"Width", "230"}});
    text("Label", {{"Visible", "1"},
                   {"Alignment", "1"},
                   {"FontName", "MS Sans Serif"},
                   {"FontSize", "7.5"},
                   {"FontStrikethru", "1"},
                   {"ForeColor", "8421504"},
                   {"Height", "30"},
                   {"Left", "5"},
                   {"Top", "400"},
                   {"Width", "230"}});
    for (const FixtureKey& k : fixtureKeys()) {
        ini.set(k.section, "Visible", "1");
        ini.set(k.section, "Height", QByteArray::number(k.rect.height()));
        ini.set(k.section, "Left", QByteArray::number(k.rect.left()));
        ini.set(k.section, "Top", QByteArray::number(k.rect.top()));
        ini.set(k.section, "Width", QByteArray::number(k.rect.width()));
    }
    return ini;
}

void writePictures(const QString& folder, int variant) {
    saveImage(sheetImage(0, variant), folder + QStringLiteral("/Default.bmp"), "BMP");
    saveImage(sheetImage(1, variant), folder + QStringLiteral("/Sheets/Hover.png"), "PNG");
    saveImage(sheetImage(2, variant), folder + QStringLiteral("/Sheets/Select.png"), "PNG");
    saveImage(sheetImage(3, variant), folder + QStringLiteral("/Sheets/Enable.bmp"), "BMP");
    for (int n = 1; n <= 11; ++n) {
        QImage frame(76, 16, QImage::Format_RGB32);
        // Red tells the frames apart, from 20 for the first to 220 for the eleventh, which still
        // fits a byte; green tells the variants apart.
        frame.fill(qRgb(n * 20, variant ? 200 : 100, 50));
        saveImage(frame, folder + QStringLiteral("/anim/frame%1.png").arg(n), "PNG");
    }
    QImage bottom(240, 11, QImage::Format_Indexed8);
    bottom.setColorTable({qRgb(0, 0, 255), qRgb(255, 255, 0)});
    // On an indexed image fill takes a colour index, so variant must be 0 (blue) or 1 (yellow) to
    // stay within the table.
    bottom.fill(variant);
    writeFile(folder + QStringLiteral("/strips/bottom.gif"), gifBytes(bottom));
    QImage side(10, 100, QImage::Format_RGB32);
    side.fill(qRgb(0, 128, 0));
    // JPEG is lossy, so the green read back may differ slightly from the one drawn, unlike the
    // pixels of the BMP and PNG files.
    saveImage(side, folder + QStringLiteral("/strips/side.jpg"), "JPEG");
}

bool writeSkin(const QString& folder, const SkinIniText& ini, SkinIniText::Encoding encoding, int variant) {
    writePictures(folder, variant);
    return writeFile(folder + QStringLiteral("/skin.ini"), ini.bytes(encoding));
}

} // namespace skin_fixture
