/*
 * Shows one calculator window in a fresh test environment, with scripted dialogs assigned to the
 * context before the window is built, and requires that it gets exposed without any message having
 * been recorded.
 */
#include "app/app_context.h"
#include "calculator/calc.h"
#include "platform/ui/dialogs.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QtTest>

class SmokeTest : public QObject {
    Q_OBJECT
  private slots:
    void windowComesUp() {
        testing_support::TestEnv env;
        AppContext ctx;
        testing_support::ScriptedDialogs dialogs;
        ctx.dialogs = &dialogs;
        ctx.programDir = env.programDir();
        Calc calc(ctx);
        calc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calc));
        QVERIFY(dialogs.messages.empty());
    }
};

QTEST_MAIN(SmokeTest)
#include "test_smoke.moc"
