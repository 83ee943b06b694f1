// Profile files (TL.INI, skin.ini): any bytes read without harm, and what is written
// reads back by the reader's rules (blanks trimmed, one pair of quotes stripped, 254
// characters at most), every other value reads as before, and writing it again changes
// no byte.
#include "fuzz_support.h"
#include "platform/profile/profile.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

QString asciiName(FuzzedDataProvider& in) {
    static const char letters[] = "AbcdeFgh09 _";
    QString name;
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, 6);
    for (std::size_t i = 0; i < n; ++i)
        name += QLatin1Char(letters[in.ConsumeIntegralInRange<std::size_t>(0, sizeof letters - 2)]);
    return name.trimmed().isEmpty() ? QStringLiteral("K") : name.trimmed();
}

bool blank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The value as the reader gives it back.
QString expectedRead(QString v) {
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    if (qsizetype nul = v.indexOf(QChar(0)); nul >= 0) v.truncate(nul);
    qsizetype b = 0, e = v.size();
    while (b < e && blank(v[b]))
        ++b;
    while (e > b && blank(v[e - 1]))
        --e;
    v = v.mid(b, e - b);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    if (v.size() > platform::kProfileValueMax) {
        qsizetype n = platform::kProfileValueMax;
        if (v[n - 1].isHighSurrogate()) --n;
        v.truncate(n);
    }
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString section = asciiName(in), key = asciiName(in);
    const QString otherSection = asciiName(in), otherKey = asciiName(in);
    const std::string valueBytes = in.ConsumeRandomLengthString(400);
    const QString value = QString::fromUtf8(valueBytes.data(), qsizetype(valueBytes.size()));
    const std::string file = in.ConsumeRemainingBytesAsString();

    const QString path = fuzz::scratchPath(QStringLiteral("TL.INI"));
    fuzz::writeBytes(path, QByteArrayView(file.data(), qsizetype(file.size())));
    (void)platform::profileRead(path, section, key, QStringLiteral("d"));
    const QString otherBefore =
        platform::profileRead(path, otherSection, otherKey, QStringLiteral("<missing>"));
    (void)platform::profileDecodeLine(QByteArray(file.data(), qsizetype(file.size())));

    FUZZ_CHECK(platform::profileWrite(path, section, key, value));
    FUZZ_CHECK(platform::profileRead(path, section, key, QStringLiteral("<missing>")) == expectedRead(value));
    // Every other value reads as before.
    if (otherSection.compare(section, Qt::CaseInsensitive) != 0 ||
        otherKey.compare(key, Qt::CaseInsensitive) != 0)
        FUZZ_CHECK(platform::profileRead(path, otherSection, otherKey, QStringLiteral("<missing>")) ==
                   otherBefore);
    const QByteArray once = fuzz::readBytes(path);
    FUZZ_CHECK(platform::profileWriteAll(path, {{section, key, value}}));
    FUZZ_CHECK(fuzz::readBytes(path) == once);
    return 0;
}
