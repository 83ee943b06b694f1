// The mask formatter: any mask on any number or date gives a text or nothing, never a
// crash or a hang.
#include "fuzz_support.h"
#include "platform/vb/format.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QLocale locales[] = {QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("ru_RU")),
                                      QLocale(QStringLiteral("ar_EG")), QLocale(QStringLiteral("de_CH"))};
    FuzzedDataProvider in(data, size);
    const QLocale& locale = locales[in.ConsumeIntegralInRange<int>(0, 3)];
    const double number = in.ConsumeFloatingPoint<double>();
    const qint64 msecs = in.ConsumeIntegral<qint64>();
    const std::string mask = in.ConsumeRemainingBytesAsString();
    const QString m = QString::fromUtf8(mask.data(), qsizetype(mask.size()));

    (void)vb::formatNumber(number, m, locale);
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(msecs % (400LL * 365 * 24 * 3600 * 1000), Qt::UTC);
    (void)vb::formatDate(when, m, locale);
    (void)vb::formatDate(when.date(), m, locale, vb::WeekRule{Qt::Monday, vb::WeekRule::FirstFourDays});
    return 0;
}
