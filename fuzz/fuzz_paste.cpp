// Paste: any clipboard text reads as a number or as nothing; a number copied in the
// user's number format pastes back as itself, in every locale.
#include "core/app_settings.h"
#include "core/copy_text.h"
#include "fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

// The clipboard text is only read, with no result checked: for arbitrary text the property is that
// the calls return. The generated number then goes through a full round trip with default
// settings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QList<QLocale> locales = [] {
        QList<QLocale> all;
        for (const char* name :
             {"en_US", "ru_RU", "de_DE", "sv_SE", "ar_EG", "fa_IR", "ps_AF", "de_CH", "fr_FR"})
            all.append(QLocale(QString::fromLatin1(name)));
        return all;
    }();
    FuzzedDataProvider in(data, size);
    const QLocale& locale = locales[in.ConsumeIntegralInRange<qsizetype>(0, locales.size() - 1)];
    const int language = in.ConsumeIntegralInRange<int>(0, 1);
    // At most 14 digits, far below 2^53, so the double holds the cents exactly.
    const double cents = double(in.ConsumeIntegralInRange<qint64>(-99999999999999, 99999999999999));
    const std::string clip = in.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(clip.data(), qsizetype(clip.size()));

    (void)copytext::readPaste(text, language, locale);
    (void)copytext::pasteOffered(text, language, locale);

    AppSettings settings;
    // Dividing exact cents by 100 gives the double nearest to the two-decimal value: 1234 becomes
    // the same double as the literal 12.34. That is why the check below can use == without a
    // tolerance.
    const double value = cents / 100;
    for (const QString& copied :
         {copytext::numberCopy(value, settings, copytext::CopySource::Display, locale),
          copytext::layoutNumber(value, settings, locale)}) {
        const auto read = copytext::readPaste(copied, language, locale);
        FUZZ_CHECK(read.ok);
        FUZZ_CHECK(read.value == value);
    }
    return 0;
}
