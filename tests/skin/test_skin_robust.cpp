// Random damage to the fixture skin, many times over: each load runs in a child process
// with a memory and a time limit and must end in the skin's look or the whole built-in
// look, never in a crash, a hang or a half-dressed window.
#include "calculator/key_table.h"
#include "core/ini_file.h"
#include "skin/skin_fixture.h"
#include "skin/skin_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

using skin_fixture::SkinIniText;

namespace {

// The child: load the folder as the start-up does and report which look it ended in.
int loadOne(int argc, char** argv) {
#if !defined(__SANITIZE_ADDRESS__)
    // The cast comes before the shift because 3 << 30 does not fit a 32-bit int; the result is 3
    // GiB. Soft and hard limits are equal, so nothing in the child can raise them again, and they
    // are set before QApplication so its allocations count too.
    const rlimit memory{rlim_t(3) << 30, rlim_t(3) << 30}; // the sanitizer reserves far more
    setrlimit(RLIMIT_AS, &memory);
#endif
    // This counts seconds of processor time, not of waiting. A load that spins is killed here,
    // while one blocked on a pipe uses no time and is left to the parent's 60 second wait.
    const rlimit cpu{30, 30};
    setrlimit(RLIMIT_CPU, &cpu);
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    SkinWindow w;
    w.startWith(folder);
    // Both looks must pass these counts. A load that failed halfway and left some keys without
    // their pictures therefore gives 0 here, whichever look it claims.
    bool whole = w.calc->ImageList3().count() == 11;
    for (const KeyRow& row : kKeyTable)
        whole = whole && w.calc->keyPictures(row.key).count() == row.states;
    const bool skinLook = !w.ctx.skin.SkinPath.isEmpty();
    // A skin that loaded says nothing; one that was dropped gives exactly one message. A good run
    // prints "skin 1 0" or "builtin 1 1", and a second error box for the same skin fails the run.
    const std::size_t expectedMessages = skinLook ? 0 : 1;
    std::printf("%s %d %zu\n", skinLook ? "skin" : "builtin", whole ? 1 : 0, w.dialogs.messages.size());
    return whole && w.dialogs.messages.size() == expectedMessages ? 0 : 3;
}

// The child of restoreDefault 0: a failing stage forgets the folder in TL.INI and ends
// the program there and then, so nothing after the stage may run.
int loadForgetting(int argc, char** argv) {
    QApplication app(argc, argv);
    SkinWindow w;
    // The settings file has to be known before the load, since the failing stage writes to it.
    w.ctx.settings.IniPath = QString::fromLocal8Bit(argv[3]);
    w.ctx.skin.SkinPath = QString::fromLocal8Bit(argv[2]);
    loadSkin1(*w.calc, w.ctx.skin.SkinPath, 0);
    // Reached only if loadSkin1 came back. The parent expects empty output and exit code 0, so
    // this line and the 4 below each give the mistake away.
    std::printf("returned\n");
    return 4;
}

// Values picked to sit on edges: just outside 16 bits (-32769, 32768) and 32 bits (2147483648),
// numbers in other notations, paths that climb out, devices that give endless or no data, and
// names from the fixture itself that are the wrong picture, a folder or no picture at all.
const char* const kValues[] = {
    "",
    " ",
    "abc",
    "0",
    "1",
    "-1",
    "2",
    "0.5",
    "2.5",
    "-32769",
    "32768",
    "65536",
    "70000",
    "100000",
    "2147483648",
    "-2147483649",
    "1e308",
    "1e-308",
    "NaN",
    "Infinity",
    "&HFFFF",
    "1,5",
    "True",
    "False",
    "..\\..\\x",
    "/dev/zero",
    "/dev/stdin",
    "Default.bmp",
    "Sheets\\Hover.png",
    "skin.ini",
    "anim",
    "..",
    "\\",
    "1093",
    "-100",
};

// One draw in four gives a whole number from -3000 to 2999, one in four raw bytes, and the
// remaining two an entry of kValues.
QByteArray randomValue(QRandomGenerator& rng) {
    switch (rng.bounded(4)) {
    case 0:
        return QByteArray::number(rng.bounded(-3000, 3000));
    case 1: {
        QByteArray junk;
        for (int i = rng.bounded(1, 300); i > 0; --i) {
            char c = char(rng.bounded(1, 256));
            // A line break would end the value and start a new line of the file, so it becomes an
            // x and the junk stays one value. Zero bytes are left out by the lower bound of 1.
            junk += (c == '\n' || c == '\r') ? 'x' : c;
        }
        return junk;
    }
    default:
        return kValues[rng.bounded(int(std::size(kValues)))];
    }
}

void damageIni(SkinIniText& ini, QRandomGenerator& rng) {
    // One to four rounds, as the upper bound is exclusive. In a round a section goes with a chance
    // of 1 in 10, a line with 1 in 10, and otherwise a value is replaced.
    for (int n = rng.bounded(1, 5); n > 0; --n) {
        auto& section = ini.sections[rng.bounded(int(ini.sections.size()))];
        const int what = rng.bounded(10);
        if (what == 0) {
            ini.removeSection(section.name);
        } else if (section.values.isEmpty()) {
            // A section emptied by earlier rounds has no line to pick; the round is used up
            // without damage.
            continue;
        } else if (what == 1) {
            section.values.removeAt(rng.bounded(int(section.values.size())));
        } else {
            section.values[rng.bounded(int(section.values.size()))].second = randomValue(rng);
        }
    }
}

void damagePictures(const QString& folder, QRandomGenerator& rng) {
    const QString files[] = {QStringLiteral("Default.bmp"),       QStringLiteral("Sheets/Hover.png"),
                             QStringLiteral("Sheets/Select.png"), QStringLiteral("anim/frame3.png"),
                             QStringLiteral("strips/bottom.gif"), QStringLiteral("strips/side.jpg")};
    const QString path = folder + u'/' + files[rng.bounded(int(std::size(files)))];
    switch (rng.bounded(8)) {
    case 0: { // cut short
        QFile f(path);
        // ReadWrite keeps the content on opening, where WriteOnly alone would empty the file. The
        // new length is 1 to size - 1, so a file of 100 bytes keeps 1 to 99; qMax keeps the range
        // from being empty for tiny files.
        if (f.open(QIODevice::ReadWrite)) f.resize(rng.bounded(qint64(1), qMax(qint64(2), f.size())));
        break;
    }
    case 1: { // bytes overwritten in the middle
        QFile f(path);
        if (f.open(QIODevice::ReadWrite) && f.size() > 16) {
            // The offset stops short enough for all 8 bytes to fit, so the file keeps its length:
            // with 100 bytes the last start is 91 and the last byte written is 98.
            f.seek(rng.bounded(qint64(0), f.size() - 8));
            QByteArray junk(8, '\0');
            for (char& c : junk)
                c = char(rng.bounded(256));
            f.write(junk);
        }
        break;
    }
    case 2:
        // The file has to go first, since neither a folder nor a FIFO can be made under a name in
        // use.
        QFile::remove(path);
        QDir().mkpath(path); // a folder where a picture should be
        break;
    case 3:
        // Opening a FIFO that has no writer blocks the reader, so a loader that opens before it
        // checks the file type would hang here.
        QFile::remove(path);
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        break;
    default:
        break; // the pictures stay whole
    }
}

} // namespace

class SkinRobustTest : public QObject {
    Q_OBJECT
  private slots:
    void randomDamageNeverStopsTheLoad() {
        testing_support::TestEnv env;
        // Unset, zero, negative or unreadable settings all fall back to 96 runs.
        const int runs = qEnvironmentVariableIntValue("TALLIMO_SKIN_ROBUST_RUNS") > 0
                             ? qEnvironmentVariableIntValue("TALLIMO_SKIN_ROBUST_RUNS")
                             : 96;
        // The fixed seed makes a failing run repeatable. Numbers are drawn only here in the
        // parent, in run order, so the timing of the children cannot change the damage.
        QRandomGenerator rng(20261219);
        int skins = 0, builtins = 0;
        constexpr int kParallel = 4;
        for (int first = 0; first < runs; first += kParallel) {
            std::vector<std::unique_ptr<QProcess>> children;
            std::vector<QString> folders;
            for (int i = first; i < qMin(runs, first + kParallel); ++i) {
                const QString folder = env.programDir() + QStringLiteral("/Skins/Run%1").arg(i);
                SkinIniText ini = skin_fixture::fixtureIni();
                // About one description in five stays whole, which lets some loads end in the
                // skin's look, as the last check demands.
                if (rng.bounded(5) != 0) damageIni(ini, rng);
                QVERIFY(skin_fixture::writeSkin(folder, ini,
                                                rng.bounded(2) ? SkinIniText::Utf8 : SkinIniText::Cp1251));
                if (rng.bounded(3) == 0) damagePictures(folder, rng);
                auto child = std::make_unique<QProcess>();
                // What the child writes to stderr shows up in the test's own output, while stdout
                // stays apart for the report line.
                child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load-one"), folder});
                QVERIFY(child->waitForStarted());
                children.push_back(std::move(child));
                folders.push_back(folder);
            }
            for (std::size_t c = 0; c < children.size(); ++c) {
                QProcess& child = *children[c];
                // Sixty seconds is above the 30 second processor limit, so an endless loop shows
                // as a killed child and a blocked read as a hang.
                if (!child.waitForFinished(60000)) {
                    child.kill();
                    child.waitForFinished();
                    QFAIL(qPrintable(QStringLiteral("the load of %1 hung").arg(folders[c])));
                }
                const QByteArray out = child.readAllStandardOutput().trimmed();
                // The exit status comes first because the exit code means nothing for a child
                // ended by a signal, such as one over its processor limit.
                QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                         qPrintable(folders[c] + QStringLiteral(": ") + QString::fromLatin1(out)));
                (out.startsWith("skin") ? skins : builtins)++;
            }
        }
        qInfo("%d loads ended in the skin's look, %d in the built-in look", skins, builtins);
        // If every load ended in the same look, one of the two outcomes would have gone untested.
        QVERIFY(skins > 0 && builtins > 0);
    }

    void restoreDefaultZeroForgetsTheFolderAndEnds() {
        testing_support::TestEnv env;
        const QString folder = env.programDir() + QStringLiteral("/Skins/Broken");
        SkinIniText ini = skin_fixture::fixtureIni();
        // An empty value names no picture, so the stage that reads this sheet fails.
        ini.set("Graphics", "Select", "");
        QVERIFY(skin_fixture::writeSkin(folder, ini));
        const QString tl = env.programDir() + QStringLiteral("/TL.INI");
        iniWrite(tl, QStringLiteral("Skin"), QStringLiteral("Path"), folder);
        // An unrelated entry, checked at the end: forgetting the folder must leave the rest of the
        // file alone.
        iniWrite(tl, QStringLiteral("Memo"), QStringLiteral("Choice"), QStringLiteral("2"));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--load-forgetting"), folder, tl});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray());
        // The default "<missing>" tells an emptied entry from a deleted one. Path must still be
        // there, with an empty value.
        QCOMPARE(iniRead(tl, QStringLiteral("Skin"), QStringLiteral("Path"), QStringLiteral("<missing>")),
                 QString());
        QCOMPARE(iniRead(tl, QStringLiteral("Memo"), QStringLiteral("Choice"), QString()),
                 QStringLiteral("2"));
    }
};

int main(int argc, char** argv) {
    // The child modes branch off before a QApplication exists, since a process can hold just one
    // and each child makes its own after setting what it needs. Other arguments go on to QTest.
    if (argc == 3 && qstrcmp(argv[1], "--load-one") == 0) return loadOne(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--load-forgetting") == 0) return loadForgetting(argc, argv);
    QApplication app(argc, argv);
    SkinRobustTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_skin_robust.moc"
