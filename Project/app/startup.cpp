/*
 * Takes the program from launch to a loaded calculator, stopping early if a second copy is not
 * allowed or the words object cannot be made. The checks that can end the start come before the
 * window is built, so a refused start returns a null calc. The options they need are read straight
 * from the settings store, not from the context.
 */
#include "app/startup.h"

#include "app/app_context.h"
#include "calculator/calc.h"
#include "core/file_type.h"
#include "platform/registry/settings_store.h"
#include "platform/shell/single_instance.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/vb_convert.h"

#include <QCoreApplication>

namespace {

// The application title, also of the start-up failure box.
const char* const kProduct = "Tallimo";

QString optionsValue(const char* key, const char* fallback) {
    return QString::fromStdString(
        platform::SettingsStore(kSettingsApplication).read(kOptionsSection, key, fallback));
}

} // namespace

StartUpResult startUp(AppContext& ctx, platform::SingleInstance& instance) {
    StartUpResult r;
    QCoreApplication::setApplicationName(QString::fromLatin1(kProduct));

    // Every copy registers itself as running, whatever its own "Double".
    const bool another = instance.anotherRunning();
    // A stored text that is no number counts as 0, so the copy starts; only a value of 1 together
    // with another running copy ends it.
    if (another && vb::toNumber(optionsValue(OptionKey::Double, "0")).value_or(0) == 1) {
        r.result = StartResult::AnotherCopyRunning;
        return r;
    }

    if (reportTypeNeedsRegistration(optionsValue(OptionKey::RegIco, "0.0.0"), runningVersion()))
        registerReportType(ctx, runningVersion());

    if (!ctx.vemt.create(QStringLiteral("Numvox.vemt"))) {
        if (ctx.dialogs)
            ctx.dialogs->message(nullptr, wordsObjectErrorText(), QString::fromLatin1(kProduct),
                                 platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        r.result = StartResult::NoWordsObject;
        return r;
    }

    // Calc's constructor hands the address of ctx.vemt to its engine, so the words object is
    // created before this point.
    r.calc = std::make_unique<Calc>(ctx);
    r.calc->Form_Load();
    return r;
}
