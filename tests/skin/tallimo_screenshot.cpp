// Builds the calculator window offscreen in its built-in look, works one sum with the
// mouse on its real keys and saves a grab of the window: the README's screenshots.
//   tallimo_screenshot <file.png> [small] [skin=<skin folder>]
#include "app/app_context.h"
#include "app/app_scins_hub.h"
#include "calculator/calc.h"
#include "platform/automation/registrar.h"
#include "platform/ui/dialogs.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QApplication>
#include <QTest>

namespace {
void click(PictureKey* key) {
    const QPoint centre = key->rect().center();
    QTest::mouseMove(key, centre);
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, centre);
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString out = args.value(1, QStringLiteral("screenshot.png"));
    testing_support::TestEnv env;
    qputenv("XDG_CONFIG_HOME", env.configHome().toLocal8Bit());
    qputenv("XDG_DATA_HOME", env.dataHome().toLocal8Bit());

    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    ctx.dialogs = &dialogs;
    ctx.programDir = env.programDir();
    // The words line needs the number-to-words component, registered as an installer would.
    automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so");
    ctx.vemt.create();
    ctx.settings.BigView = args.contains(QStringLiteral("small")) ? 0 : 1;

    Calc calc(ctx);
    calc.defaultLoadSkin();
    ctx.keys.KeyEffectId = -10;
    calc.offAllPicturesEffect();
    for (const QString& arg : args)
        if (arg.startsWith(QStringLiteral("skin="))) { // as the skin chooser applies it
            AppScinsHub(ctx).applyLook(arg.mid(5));
            if (!dialogs.messages.empty()) return 3;
        }
    calc.show();
    if (!QTest::qWaitForWindowExposed(&calc)) return 1;
    for (PictureKey* key :
         {calc.key(KeyId::K2), calc.key(KeyId::k5), calc.key(KeyId::k0), calc.key(KeyId::kplus),
          calc.key(KeyId::k7), calc.key(KeyId::k5), calc.key(KeyId::Kzap), calc.key(KeyId::k5),
          calc.key(KeyId::k0), calc.key(KeyId::krav)})
        click(key);
    // Rest with the pointer over the equals key, as a user would leave it.
    QTest::mouseMove(calc.key(KeyId::krav), calc.key(KeyId::krav)->rect().center());
    QApplication::processEvents();
    if (!calc.grab().save(out)) return 2;
    return 0;
}
