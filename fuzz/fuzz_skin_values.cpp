// skin.ini values: any file read in every form without harm, failing only with the
// loader's errors (6, 7, 13, 380, or a picture error); the key stages cut any rectangle the
// file names at its own size; and a number written with "." reads back the same under a
// decimal-comma locale too, as one written as "&H" or "&O" digits reads back as their value.
#include "fuzz_support.h"
#include "platform/profile/profile.h"
#include "platform/vb/vb_error.h"
#include "skin/skin_ini.h"
#include "skin/skin_stages.h"

#include <QDir>
#include <QLocale>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool loaderError(const vb::VbError& e) {
    switch (e.number()) {
    case vb::ErrOverflow:
    case vb::ErrOutOfMemory:
    case vb::ErrTypeMismatch:
    case vb::ErrInvalidPropertyValue:
    case vb::ErrFileNotFound:
    case vb::ErrPathFileAccess:
    case vb::ErrInvalidPicture:
        return true;
    default:
        return false;
    }
}

template <class F> void tolerant(F&& f) {
    try {
        f();
    } catch (const vb::VbError& e) {
        FUZZ_CHECK(loaderError(e));
    }
}

const skin::StateSheets& sheets() {
    static const skin::StateSheets s = [] {
        skin::StateSheets made;
        for (int i = 0; i < 4; ++i) {
            made.sheet[std::size_t(i)] = QImage(24, 16, QImage::Format_RGB32);
            made.sheet[std::size_t(i)].fill(qRgb(i * 60, 10, 20));
        }
        return made;
    }();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    QLocale::setDefault(QLocale(in.ConsumeBool() ? QLocale::German : QLocale::English));
    const double number = in.ConsumeFloatingPoint<double>();
    const std::string file = in.ConsumeRemainingBytesAsString();

    const QString folder = fuzz::scratchPath(QStringLiteral("Skins/F"));
    static const bool made = QDir().mkpath(folder);
    FUZZ_CHECK(made);
    const skin::SkinIni ini(folder);
    fuzz::writeBytes(ini.file(), QByteArrayView(file.data(), qsizetype(file.size())));

    for (const char* key : {"Visible", "Height", "Left", "Width", "FontSize", "ForeColor"}) {
        tolerant([&] { (void)ini.whole("Key0", key, "1"); });
        tolerant([&] { (void)ini.small("Key0", key, "1"); });
        tolerant([&] { (void)ini.single("Key0", key, "6"); });
        tolerant([&] { (void)ini.flag("Key0", key, "0"); });
        tolerant([&] { (void)ini.visible("Key0", key); });
        tolerant([&] { (void)ini.colour("Key0", key, "0"); });
    }
    for (int stage = 1; stage <= 3; ++stage)
        tolerant([&] {
            skin::StateSheets cutFrom = sheets();
            for (const skin::KeyLook& k : skin::readKeys(ini, cutFrom, skin::stageKeys(stage)))
                for (const skin::LookPicture& p : k.pictures)
                    FUZZ_CHECK(!k.visible || p.isNull() ||
                               (p.width() * 15 == k.place.width && p.height() * 15 == k.place.height));
        });
    tolerant([&] { (void)skin::readFrame(ini, skin::StageInput{}); });

    if (std::isfinite(number)) {
        platform::profileWrite(ini.file(), QStringLiteral("N"), QStringLiteral("V"),
                               QString::number(number, 'g', 17));
        FUZZ_CHECK(ini.decimal("N", "V", "0") == number);
    }
    // Any 53 bits written as "&H" and "&O" digits read back as those digits' value.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(number) >> 11;
    platform::profileWrite(ini.file(), QStringLiteral("N"), QStringLiteral("H"),
                           QStringLiteral("&H") + QString::number(bits, 16).toUpper());
    platform::profileWrite(ini.file(), QStringLiteral("N"), QStringLiteral("O"),
                           QStringLiteral("&o") + QString::number(bits, 8));
    FUZZ_CHECK(ini.decimal("N", "H", "0") == double(bits));
    FUZZ_CHECK(ini.decimal("N", "O", "0") == double(bits));
    return 0;
}
