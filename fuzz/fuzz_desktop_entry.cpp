// Desktop entries: any file reads without harm; escaped strings and quoted Exec
// arguments read back as what was written.
#include "fuzz_support.h"
#include "platform/shell/desktop_entry.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    QStringList arguments;
    const int count = in.ConsumeIntegralInRange<int>(1, 4);
    for (int i = 0; i < count; ++i) {
        // Bytes that are not UTF-8 become replacement characters here, before any comparison, so
        // they cannot upset the round trips.
        const std::string a = in.ConsumeRandomLengthString(40);
        arguments << QString::fromUtf8(a.data(), qsizetype(a.size()));
    }
    // Takes all that is left, so the arguments have to be drawn first.
    const std::string file = in.ConsumeRemainingBytesAsString();
    const QString path = fuzz::scratchPath(QStringLiteral("entry.desktop"));
    fuzz::writeBytes(path, QByteArrayView(file.data(), qsizetype(file.size())));
    (void)platform::DesktopEntry::readValue(path, QStringLiteral("Exec"));
    (void)platform::DesktopEntry::parseExec(QString::fromUtf8(file.data(), qsizetype(file.size())));

    for (const QString& a : arguments)
        FUZZ_CHECK(platform::DesktopEntry::unescapeString(platform::DesktopEntry::escapeString(a)) == a);

    QStringList quoted;
    QStringList expected;
    for (const QString& a : arguments) {
        quoted << platform::DesktopEntry::quoteArgument(a);
        // parseExec is expected to leave percent signs doubled: "5%" comes back as "5%%".
        expected << QString(a).replace(QStringLiteral("%"), QStringLiteral("%%"));
    }
    // Two layers, in this order: each argument is quoted, then the joined line is escaped as one
    // string value. parseExec has to undo both, the escaping first, and split at the blanks
    // between arguments, not those inside them.
    const QString exec = platform::DesktopEntry::escapeString(quoted.join(QLatin1Char(' ')));
    FUZZ_CHECK(platform::DesktopEntry::parseExec(exec) == expected);
    return 0;
}
