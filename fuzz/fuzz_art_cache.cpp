// The picture cache: any file is taken whole or not at all; pictures saved read back
// pixel for pixel.
#include "fuzz_support.h"
#include "skin/art_cache.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // A small shape of its own, and pictures of it with pixels from the input.
    ArtShape shape(in.ConsumeIntegralInRange<std::size_t>(1, 3));
    ArtImages images(shape.size());
    for (std::size_t l = 0; l < shape.size(); ++l) {
        const int count = in.ConsumeIntegralInRange<int>(0, 3);
        for (int i = 0; i < count; ++i) {
            const QSize s(in.ConsumeIntegralInRange<int>(1, 9), in.ConsumeIntegralInRange<int>(1, 9));
            shape[l].push_back(s);
            QImage image(s, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x) {
                    const QRgb p = in.ConsumeIntegral<QRgb>();
                    image.setPixel(x, y, qPremultiply(p));
                }
            images[l].push_back(image);
        }
    }
    const std::string file = in.ConsumeRemainingBytesAsString();
    const QString path = fuzz::scratchPath(QStringLiteral("art.bin"));

    fuzz::writeBytes(path, QByteArrayView(file.data(), qsizetype(file.size())));
    const ArtImages read = loadArtCache(path, "key", shape);
    FUZZ_CHECK(read.empty() || shapeOf(read) == shape);

    saveArtCache(path, "key", images);
    FUZZ_CHECK(loadArtCache(path, "key", shape) == images);
    FUZZ_CHECK(loadArtCache(path, "other", shape).empty());
    QByteArray longer = fuzz::readBytes(path) + file.substr(0, 1).c_str() + QByteArray(1, '\0');
    fuzz::writeBytes(path, longer);
    FUZZ_CHECK(loadArtCache(path, "key", shape).empty());
    return 0;
}
