#include "skin/skin_picture.h"

#include "platform/vb/vb_error.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skin {

QImage loadSkinPicture(const QString& path, PixelBudget* budget) {
    // O_NONBLOCK: should the entry have turned into a FIFO since it was checked, the open
    // still returns at once and fstat refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw vb::VbError(errno == ENOENT ? vb::ErrFileNotFound : vb::ErrPathFileAccess);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw vb::VbError(vb::ErrPathFileAccess);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw vb::VbError(vb::ErrPathFileAccess);
    }
    QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    static const QByteArray kFormats[] = {"bmp", "gif", "jpeg", "jpg", "png", "ico"};
    bool known = false;
    for (const QByteArray& f : kFormats)
        known = known || format == f;
    if (!known) throw vb::VbError(vb::ErrInvalidPicture);
    // Counted from the header, before the pixels are decoded; a reader that cannot tell
    // the size has the pixels counted once decoded, within the allocation limit.
    const QSize size = reader.size();
    if (budget && size.isValid()) budget->take(size.width(), size.height());
    QImage image = reader.read();
    if (image.isNull()) throw vb::VbError(vb::ErrInvalidPicture);
    if (budget && !size.isValid()) budget->take(image.width(), image.height());
    return image;
}

QImage cutPicture(const QImage& sheet, const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return {};
    QImage out(rect.size(), QImage::Format_RGB32);
    if (out.isNull()) throw vb::VbError(vb::ErrOutOfMemory);
    out.fill(kSheetGrey);
    const QRect part = rect.intersected(sheet.rect());
    if (part.isEmpty()) return out;
    const QPoint at = part.topLeft() - rect.topLeft();
    if (sheet.format() == QImage::Format_RGB32) {
        // The common case: a straight copy of the rows.
        for (int y = 0; y < part.height(); ++y)
            memcpy(out.scanLine(at.y() + y) + at.x() * 4, sheet.constScanLine(part.y() + y) + part.x() * 4,
                   std::size_t(part.width()) * 4);
        return out;
    }
    QPainter p(&out);
    p.drawImage(at, sheet, part);
    return out;
}

QImage placeholderPicture() {
    QImage white(1, 1, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

} // namespace skin
