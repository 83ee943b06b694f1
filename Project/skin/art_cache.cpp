#include "skin/art_cache.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr quint32 kMagic = 0x54414c41; // "TALA"
constexpr quint32 kFormat = 1;
constexpr QImage::Format kPixels = QImage::Format_ARGB32_Premultiplied;
constexpr int kMaxSide = 4096;
constexpr quint32 kMaxCount = 10000;

} // namespace

ArtImages loadArtCache(const QString& path, const QByteArray& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QDataStream in(&file);
    quint32 magic = 0, format = 0, lists = 0;
    QByteArray storedKey;
    in >> magic >> format >> storedKey >> lists;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat || storedKey != key ||
        lists > kMaxCount)
        return {};
    ArtImages images(lists);
    for (auto& list : images) {
        quint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || count > kMaxCount) return {};
        for (quint32 i = 0; i < count; ++i) {
            qint32 w = 0, h = 0;
            in >> w >> h;
            if (in.status() != QDataStream::Ok || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
            QImage image(w, h, kPixels);
            const qsizetype row = qsizetype(w) * 4;
            for (int y = 0; y < h; ++y)
                if (in.readRawData(reinterpret_cast<char*>(image.scanLine(y)), int(row)) != row) return {};
            list.push_back(std::move(image));
        }
    }
    return images;
}

void saveArtCache(const QString& path, const QByteArray& key, const ArtImages& images) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    QDataStream out(&file);
    out << kMagic << kFormat << key << quint32(images.size());
    for (const auto& list : images) {
        out << quint32(list.size());
        for (const QImage& picture : list) {
            const QImage image = picture.convertToFormat(kPixels);
            out << qint32(image.width()) << qint32(image.height());
            for (int y = 0; y < image.height(); ++y)
                out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        }
    }
    if (out.status() == QDataStream::Ok) file.commit();
}
