// A kill at any moment of the shut-down leaves TL.INI whole: the file of the run before
// or the file of this run, never a part of each.
#include "app/shutdown.h"
#include "cash/ccash.h"
#include "start_fixture.h"

#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using testing_support::TestEnv;

namespace {

// Set for the child: the program folder of its run.
constexpr const char* kChildFolder = "TALLIMO_SHUTDOWN_CHILD";
constexpr const char* kReady = "shut-down child ready";

// TL.INI as a run before this one left it: every key the shut-down writes, other values.
const QByteArray kOld = "[Memo]\r\nChoice=1\r\nMemo1=1\r\nMemo2=2\r\nMemo3=3\r\nMemo4=4\r\n\r\n"
                        "[Skin]\r\nPath=\r\n\r\n"
                        "[Cash]\r\nTop=1500\r\nLeft=1500\r\n01=1\r\n02=1\r\n03=1\r\n04=1\r\n05=1\r\n06=1\r\n"
                        "07=1\r\n08=1\r\n09=1\r\n10=1\r\n11=1\r\n12=1\r\nDate=01/02/2003\r\n\r\n"
                        "[Calendar]\r\nStartDate=01/02/2003\r\nEndDate=01/02/2003\r\n";

} // namespace

class ShutdownKillTest : public QObject {
    Q_OBJECT
  private slots:
    // The child of the test below: the program as main() runs it, given values that differ
    // from the file's, until SIGTERM ends it.
    void child() {
        const QString programDir = qEnvironmentVariable(kChildFolder);
        if (programDir.isEmpty()) return;
        Run run(programDir);
        QCOMPARE(run.start(), StartResult::Running);
        run.ctx.memory.MemoChoice = 3;
        for (int n = 1; n <= 4; ++n)
            run.ctx.memory.value(n) = 1000 + n;
        for (int row = 1; row <= 12; ++row)
            run.ctx.forms.cash->control<QLineEdit>(cash::CashId::txt, row)
                ->setText(QString::number(20 + row));
        SessionEnd sessionEnd(run.calc());
        std::printf("\n%s\n", kReady);
        std::fflush(stdout);
        QTRY_COMPARE_WITH_TIMEOUT(run.ended->count(), 1, 30000);
    }

    void killDuringShutDownLeavesAWholeFile() {
        TestEnv env;
        registerNumvox();
        const QString ini = env.programDir() + QStringLiteral("/TL.INI");
        // SIGTERM, then SIGKILL after `killAfterMs` (none for -1); the file as it was left.
        auto round = [&](int killAfterMs) {
            env.writeFile(QStringLiteral("program/TL.INI"), kOld);
            QProcess child;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QString::fromLatin1(kChildFolder), env.programDir());
            child.setProcessEnvironment(e);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("child")});
            QByteArray out;
            while (!out.contains(kReady) && child.waitForReadyRead(30000))
                out += child.readAllStandardOutput();
            if (!out.contains(kReady)) return QByteArray("<the child did not start>");
            ::kill(pid_t(child.processId()), SIGTERM);
            if (killAfterMs >= 0) {
                ::usleep(useconds_t(killAfterMs) * 1000);
                ::kill(pid_t(child.processId()), SIGKILL);
            }
            if (!child.waitForFinished(30000)) return QByteArray("<the child did not end>");
            if (killAfterMs < 0 && child.exitCode() != 0) return QByteArray("<the child failed>");
            return TestEnv::readFile(ini);
        };
        const QByteArray whole = round(-1);
        QVERIFY2(whole.contains("Memo4=1004") && whole.contains("12=32"), whole.constData());
        int old = 0, fresh = 0;
        for (int i = 0; i < 30; ++i) {
            const int ms = int(QRandomGenerator::global()->bounded(51));
            const QByteArray left = round(ms);
            QVERIFY2(left == kOld || left == whole,
                     qPrintable(QStringLiteral("killed %1 ms after SIGTERM:\n").arg(ms) +
                                QString::fromUtf8(left)));
            ++(left == kOld ? old : fresh);
        }
        qInfo("%d rounds left the old file, %d the new one", old, fresh);
    }
};

QTEST_MAIN(ShutdownKillTest)
#include "test_shutdown_kill.moc"
