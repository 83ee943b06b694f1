// Val and the number readers: any text reads as a number or as none (a runtime error at
// most), never a crash; plain number text reads back as the number it shows.
#include "calculator/memory_bank.h"
#include "fuzz_support.h"
#include "platform/vb/number_text.h"
#include "platform/vb/vb_convert.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const vb::NumberFormat formats[] = {
        vb::NumberFormat{}, vb::NumberFormat::fromLocale(QLocale(QStringLiteral("ru_RU"))),
        vb::NumberFormat::fromLocale(QLocale(QStringLiteral("de_DE"))),
        vb::NumberFormat::fromLocale(QLocale(QStringLiteral("fa_IR")))};
    FuzzedDataProvider in(data, size);
    const vb::NumberFormat& format = formats[in.ConsumeIntegralInRange<int>(0, 3)];
    const double v = in.ConsumeFloatingPoint<double>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));

    try {
        (void)vb::val(text);
    } catch (const vb::VbError&) {
    }
    (void)vb::toNumber(text, format);
    (void)vb::toWhole(text, -32768, 32767, format);
    (void)vb::toTruth(text, format);
    (void)MemoryBank::choiceFromText(text);
    bool ok = false;
    const double r = MemoryBank::registerFromText(text, &ok);
    FUZZ_CHECK(!ok || std::isfinite(r));

    // (The largest doubles round past the range on 15 digits: no text shows them.)
    if (std::isfinite(v) && std::fabs(v) < 1e300) {
        const QString shown = vb::plainText(v, format.decimalSep);
        const auto back = vb::toNumber(shown, format);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(vb::plainText(*back, format.decimalSep) == shown);
        (void)vb::fixedText(v, int(bytes.size() % 16), format);
    }
    return 0;
}
