// Report files are written whole or not at all: the old report survives every failure.
#include "core/report_file.h"
#include "core/report_writer.h"
#include "support/test_env.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using testing_support::TestEnv;

namespace {

// Hidden and system files are listed too, so a temporary file with a leading dot cannot go
// unnoticed.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Files may grow to `bytes` only while this lives (a write beyond fails, as on a full disk).
class FileSizeLimit {
  public:
    // Going over the limit normally ends the process with SIGXFSZ. With the signal ignored the
    // write call returns an error instead, which is what the writer has to handle.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard one stays, so an ordinary process may raise the
        // soft limit again in the destructor.
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit holds for the whole process, including the test's own output files, so objects of
    // this class live in short blocks.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    bool ok() const { return ok_; }

  private:
    rlimit old_{};
    bool ok_ = false;
};

} // namespace

class ReportWriterTest : public QObject {
    Q_OBJECT
  private slots:
    void writesEveryLineWithCrLf() {
        TestEnv env;
        // The old report is longer than the new one and lies in its own folder, so leftover bytes
        // and leftover files would both show.
        const QString path = env.writeFile(QStringLiteral("r/report.tlr"), QByteArray(300, 'x'));
        ReportWriter writer;
        QVERIFY(writer.open(path));
        QVERIFY(writer.writeLines({QStringLiteral("Расчет наличности"), QString(), QStringLiteral("  a  ")}));
        // Until it is committed the old report stands.
        QCOMPARE(TestEnv::readFile(path), QByteArray(300, 'x'));
        QVERIFY(writer.commit());
        QCOMPARE(TestEnv::readFile(path), QStringLiteral("Расчет наличности\r\n\r\n  a  \r\n").toUtf8());
        // After the commit the folder holds the report alone; the text was kept elsewhere until
        // then, and nothing of that may remain.
        QCOMPARE(filesIn(env.root() + QStringLiteral("/r")), QStringList{QStringLiteral("report.tlr")});
    }

    void refusedTargets_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("read-only folder") << "readonly folder";
        QTest::newRow("empty path") << "empty";
    }
    void refusedTargets() {
        QFETCH(QString, kind);
        // Root may write regardless of permission bits, so the read-only cases would succeed for
        // it; the checks therefore run with ordinary rights.
        testing_support::runUnprivileged([&] {
            TestEnv env;
            // The path for the "missing" case, and the starting value that the other cases
            // replace.
            QString path = env.root() + QStringLiteral("/no such folder/r.tlr");
            QByteArray old;
            if (kind == QLatin1String("readonly")) {
                old = "old report\r\n";
                path = env.writeFile(QStringLiteral("r.tlr"), old);
                QFile::setPermissions(path, QFile::ReadOwner);
            } else if (kind == QLatin1String("folder")) {
                path = env.root() + QStringLiteral("/dir.tlr");
                QVERIFY(QDir().mkpath(path));
            } else if (kind == QLatin1String("readonly folder")) {
                old = "old report\r\n";
                path = env.writeFile(QStringLiteral("ro/r.tlr"), old);
                // The file itself stays writable here. Opening must fail all the same, because the
                // report is replaced as a whole and the folder takes no new file.
                QFile::setPermissions(env.root() + QStringLiteral("/ro"), QFile::ReadOwner | QFile::ExeOwner);
            } else if (kind == QLatin1String("empty")) {
                path.clear();
            }
            ReportWriter writer;
            QVERIFY(!writer.open(path));
            // A failed open is final: later lines and the commit report failure too, so a caller
            // may check just the last step.
            QVERIFY(!writer.writeLine(QStringLiteral("x")));
            QVERIFY(!writer.commit());
            QVERIFY(!writeReportFile(path, {QStringLiteral("x")}));
            if (!old.isEmpty()) QCOMPARE(TestEnv::readFile(path), old);
            if (kind == QLatin1String("missing")) QVERIFY(!QFile::exists(path));
            // Gives back the right to write, without which the files in this folder could not be
            // deleted. In the other cases the folder does not exist and the call has no effect.
            QFile::setPermissions(env.root() + QStringLiteral("/ro"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
    }

    // A report chosen through a link replaces the link's target; the link stays.
    void linkIsWrittenThrough() {
        TestEnv env;
        const QString target = env.writeFile(QStringLiteral("reports/r.tlr"), "old\r\n");
        const QString link = env.root() + QStringLiteral("/r.tlr");
        QVERIFY(QFile::link(target, link));
        QVERIFY(writeReportFile(link, {QStringLiteral("new")}));
        // Replacing the file under the link's own name would have turned the link into a plain
        // file and left the target old.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(TestEnv::readFile(target), QByteArray("new\r\n"));
        QCOMPARE(filesIn(env.root() + QStringLiteral("/reports")), QStringList{QStringLiteral("r.tlr")});
    }

    // A write that fails in the middle of the report leaves the old report as it was and no
    // temporary file behind.
    void failureMidFileKeepsTheOldReport() {
        TestEnv env;
        const QByteArray old = "the old report\r\n";
        const QString path = env.writeFile(QStringLiteral("r/report.tlr"), old);
        // Lines of 38 or 39 bytes with their ends, 10 x 38 + 30 x 39 = 1550 in all, against a
        // limit of 200. The old report, at 16 bytes, is well below it.
        QStringList lines;
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("line %1 of a report that does not fit").arg(i);
        {
            ReportWriter writer;
            QVERIFY(writer.open(path));
            // Set after the open, so the failure falls in the writing. Being declared after the
            // writer, the limit is also lifted before the writer is destroyed.
            FileSizeLimit limit(200);
            QVERIFY(limit.ok());
            // The error must show in this call and not wait for the commit; after it the writer
            // refuses everything, even a short line.
            QVERIFY(!writer.writeLines(lines));
            QVERIFY(!writer.writeLine(QStringLiteral("later")));
            QVERIFY(!writer.commit());
        }
        QCOMPARE(TestEnv::readFile(path), old);
        QCOMPARE(filesIn(env.root() + QStringLiteral("/r")), QStringList{QStringLiteral("report.tlr")});
        {
            // The same failure through the single call that opens, writes and commits.
            FileSizeLimit limit(200);
            QVERIFY(!writeReportFile(path, lines));
        }
        QCOMPARE(TestEnv::readFile(path), old);
    }

    void cancelLeavesNothing() {
        TestEnv env;
        const QString path = env.root() + QStringLiteral("/new.tlr");
        {
            ReportWriter writer;
            QVERIFY(writer.open(path));
            QVERIFY(writer.writeLine(QStringLiteral("a")));
            writer.cancel();
            // Cancelling ends the report for good, so a later commit has nothing to put in place.
            QVERIFY(!writer.commit());
        }
        {
            ReportWriter dropped; // destroyed open: nothing is replaced
            QVERIFY(dropped.open(path));
            QVERIFY(dropped.writeLine(QStringLiteral("a")));
        }
        QVERIFY(!QFile::exists(path));
        // Also finds a leftover temporary file whose name is built from the report's name.
        QCOMPARE(filesIn(env.root()).filter(QStringLiteral("new")), QStringList());
    }
};

// No window is used, so the tests run without a display.
QTEST_GUILESS_MAIN(ReportWriterTest)
#include "test_report_writer.moc"
