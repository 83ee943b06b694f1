/*
 * Stores lists of pictures in one binary file and reads them back only if everything in it agrees
 * with what the caller expects. saveArtCache writes magic, format, key and list count, then each
 * list's count and its pictures as width, height and raw rows, and last a sum of the pixels.
 * loadArtCache reads in that same order and gives up with an empty result at the first mismatch,
 * so the two must be changed together. PixelSum is fed row by row on both sides.
 */
#include "skin/art_cache.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>

namespace {

constexpr quint32 kMagic = 0x54414c41; // "TALA"
// A file with another number is refused, so a change to the layout needs a new value here.
constexpr quint32 kFormat = 2;
constexpr QImage::Format kPixels = QImage::Format_ARGB32_Premultiplied;

// FNV-1a over 64-bit words: cheap enough for every start, and any damaged byte of the
// pixels shows. Rows are whole words (4 bytes a pixel, padded to 8 by the tail).
class PixelSum {
  public:
    // Each call ends by mixing in a tail, so the sum depends on how the data is split. Reader and
    // writer must both add exactly one row at a time.
    void add(const char* data, qsizetype size) {
        qsizetype i = 0;
        for (; i + 8 <= size; i += 8) {
            quint64 word;
            std::memcpy(&word, data + i, 8);
            mix(word);
        }
        quint64 tail = 0;
        std::memcpy(&tail, data + i, std::size_t(size - i));
        // The tail holds 0 to 7 bytes and its length goes into the top byte. A row of 3 pixels is
        // 12 bytes: one word, then a tail of 4.
        mix(tail ^ quint64(size - i) << 56);
    }
    quint64 value() const { return h_; }

  private:
    void mix(quint64 word) {
        h_ ^= word;
        h_ *= 0x100000001b3ULL;
        // Multiplication carries changes only towards higher bits; the shift brings them back
        // down.
        h_ ^= h_ >> 29;
    }
    quint64 h_ = 0xcbf29ce484222325ULL;
};

} // namespace

ArtShape shapeOf(const ArtImages& images) {
    ArtShape shape;
    shape.reserve(images.size());
    for (const auto& list : images) {
        auto& sizes = shape.emplace_back();
        sizes.reserve(list.size());
        for (const QImage& image : list)
            sizes.push_back(image.size());
    }
    return shape;
}

ArtImages loadArtCache(const QString& path, const QByteArray& key, const ArtShape& shape) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QDataStream in(&file);
    quint32 magic = 0, format = 0, lists = 0;
    in >> magic >> format;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat) return {};
    // The key is compared before anything of its length is allocated.
    quint32 keySize = 0;
    in >> keySize;
    // The writer streams the key as a QByteArray, a 32-bit length followed by the bytes, which is
    // read here in two steps.
    if (in.status() != QDataStream::Ok || keySize != quint32(key.size())) return {};
    QByteArray storedKey(key.size(), Qt::Uninitialized);
    if (in.readRawData(storedKey.data(), int(storedKey.size())) != storedKey.size() || storedKey != key)
        return {};
    in >> lists;
    if (in.status() != QDataStream::Ok || lists != shape.size()) return {};
    PixelSum sum;
    ArtImages images(shape.size());
    for (std::size_t l = 0; l < shape.size(); ++l) {
        quint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || count != shape[l].size()) return {};
        for (const QSize& expected : shape[l]) {
            qint32 w = 0, h = 0;
            in >> w >> h;
            // The size is compared before the image is allocated, so damaged numbers cannot ask
            // for a huge one. An empty expected size makes the whole cache unusable.
            if (in.status() != QDataStream::Ok || QSize(w, h) != expected || expected.isEmpty()) return {};
            QImage image(w, h, kPixels);
            if (image.isNull()) return {};
            const qsizetype row = qsizetype(w) * 4;
            for (int y = 0; y < h; ++y) {
                char* line = reinterpret_cast<char*>(image.scanLine(y));
                if (in.readRawData(line, int(row)) != row) return {};
                sum.add(line, row);
            }
            images[l].push_back(std::move(image));
        }
    }
    quint64 stored = 0;
    in >> stored;
    // Checked last, since the sum is complete only after the final row. Until then the pictures
    // stay local and nothing partial is returned.
    if (in.status() != QDataStream::Ok || stored != sum.value() || !file.atEnd()) return {};
    return images;
}

void saveArtCache(const QString& path, const QByteArray& key, const ArtImages& images) {
    QDir().mkpath(QFileInfo(path).path());
    // A new file renamed over the old one, without waiting for the disk: a cache torn by a
    // crash fails its checksum and is drawn again.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) return;
    QDataStream out(&file);
    out << kMagic << kFormat << key << quint32(images.size());
    PixelSum sum;
    for (const auto& list : images) {
        out << quint32(list.size());
        for (const QImage& picture : list) {
            // The reader expects 4 bytes a pixel in this format, whatever format the picture came
            // in.
            const QImage image = picture.convertToFormat(kPixels);
            out << qint32(image.width()) << qint32(image.height());
            for (int y = 0; y < image.height(); ++y) {
                const char* line = reinterpret_cast<const char*>(image.constScanLine(y));
                out.writeRawData(line, image.width() * 4);
                sum.add(line, qsizetype(image.width()) * 4);
            }
        }
    }
    out << quint64(sum.value());
    // Buffered data is pushed out and write errors are caught before the old cache is replaced.
    if (out.status() != QDataStream::Ok || !file.flush()) return;
    file.close();
    // After the rename the temporary name is gone, so automatic removal is switched off; if the
    // rename fails, the file is still deleted.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        file.setAutoRemove(false);
}
