/*
 * Brings the program up in a fixed order and reports how far it got. startUp first settles whether
 * this copy may run, then registers the report type if the stored version differs, creates the
 * words object and last builds the calculator. An early return leaves `calc` null, so callers must
 * look at `result` before using it. Options are read as text and compared as numbers through
 * leadingNumber.
 */
#include "core/startup.h"

#include "calculator/calc.h"
#include "core/app_context.h"
#include "core/file_type.h"
#include "platform/registry/settings_store.h"
#include "platform/shell/single_instance.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QStringList>

#ifndef TALLIMO_VERSION
#define TALLIMO_VERSION "0.0.0"
#endif

namespace {

const char* const kApp = "Tallimo";

QString optionsValue(const char* key, const char* fallback)
{
    return QString::fromStdString(platform::SettingsStore(kApp).read("Options", key, fallback));
}

// The leading number of a text: blanks skipped, '.' as the decimal point, 0 when there is none.
double leadingNumber(const QString& text)
{
    // Blanks between digits are skipped too: "1 2" gives 12. A second point or any other character
    // ends the number, so "1.2.3" gives 1.2 and "-3x" gives -3.
    QString digits;
    bool point = false;
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        digits += text[i++];
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts; the limit of 128 keeps 0 to 9 only.
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            digits += c;
        } else if (c != QLatin1Char(' '))
            break;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

QString runningVersion() { return QStringLiteral(TALLIMO_VERSION); }

bool reportTypeNeedsRegistration(const QString& regIco, const QString& version)
{
    const QStringList stored = regIco.split(QLatin1Char('.'));
    const QStringList running = version.split(QLatin1Char('.'));
    if (stored.size() < 3)
        return true;
    // Parts compare as numbers, so "2.05.1" equals "2.5.1", and a fourth stored part is ignored.
    for (int i = 0; i < 3; ++i)
        if (leadingNumber(stored[i]) != running.value(i).toDouble())
            return true;
    return false;
}

QString wordsObjectErrorText()
{
    return QStringLiteral("Run-Time Error '429':\r\n\r\nActiveX component can't create object - numvox.dll\r\n"
                          "Please reinstall 'Tallimo'");
}

StartUpResult startUp(AppContext& ctx, platform::SingleInstance& instance)
{
    StartUpResult r;
    QCoreApplication::setApplicationName(QString::fromLatin1(kApp));

    // Every copy registers itself as running, whatever its own "Double".
    const bool another = instance.anotherRunning();
    // A missing "Double" reads as "0", which lets several copies run. Returning here keeps a
    // refused copy from registering the file type.
    if (another && leadingNumber(optionsValue("Double", "0")) == 1) {
        r.result = StartResult::AnotherCopyRunning;
        return r;
    }

    if (reportTypeNeedsRegistration(optionsValue("RegIco", "0.0.0"), runningVersion()))
        registerReportType(ctx, runningVersion());

    if (!ctx.vemt.create(QStringLiteral("Numvox.vemt"))) {
        if (ctx.dialogs)
            ctx.dialogs->message(nullptr, wordsObjectErrorText(), QString::fromLatin1(kApp),
                                 platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        r.result = StartResult::NoWordsObject;
        return r;
    }

    // `result` still holds its default, Running, on this path.
    r.calc = std::make_unique<Calc>(ctx);
    r.calc->Form_Load();
    return r;
}
