// A damaged picture cache never stops a start: it is refused whole, the art is drawn
// again and the cache rewritten.
#include "calculator/window_fixture.h"
#include "skin/art_cache.h"
#include "skin/builtin_art.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

enum class Damage { ListMissing, PictureMissing, PictureSize, TrailingBytes, Pixel, Cut };

// The drawn art, cached under `key`, then damaged as asked.
void writeDamagedCache(const QString& path, const QByteArray& key, Damage damage) {
    ArtImages art = drawBuiltinArt();
    switch (damage) {
    case Damage::ListMissing:
        art.pop_back();
        break;
    case Damage::PictureMissing:
        art[6].pop_back();
        break;
    case Damage::PictureSize:
        art[3][0] = art[3][0].copy(0, 0, 16, 17);
        break;
    default:
        break;
    }
    saveArtCache(path, key, art);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (damage == Damage::TrailingBytes) bytes += QByteArray(16, '\0');
    if (damage == Damage::Pixel) bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    if (damage == Damage::Cut) bytes.chop(9);
    QVERIFY(file.resize(0));
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool isWholeCache(const QString& path, const QByteArray& key) {
    return !loadArtCache(path, key, builtinArtShape()).empty();
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class ArtCacheTest : public QObject {
    Q_OBJECT
    static void damageTable() {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("one list fewer") << Damage::ListMissing;
        QTest::newRow("one picture short") << Damage::PictureMissing;
        QTest::newRow("a picture of another size") << Damage::PictureSize;
        QTest::newRow("bytes left over") << Damage::TrailingBytes;
        QTest::newRow("a changed pixel") << Damage::Pixel;
        QTest::newRow("cut short") << Damage::Cut;
    }

  private slots:
    void damagedCacheIsRedrawnAndRewritten_data() { damageTable(); }
    void damagedCacheIsRedrawnAndRewritten() {
        QFETCH(Damage, damage);
        testing_support::TestEnv env;
        const QString path = env.root() + QStringLiteral("/cache/art.bin");
        writeDamagedCache(path, "key", damage);
        QVERIFY(!isWholeCache(path, "key"));
        const ArtImages art = loadOrDrawArt(path, "key");
        QCOMPARE(shapeOf(art), builtinArtShape());
        QVERIFY(isWholeCache(path, "key"));
    }

    void unwritableCacheIsNoError() {
        testing_support::TestEnv env;
        env.writeFile(QStringLiteral("cache"), "a file where the folder would be");
        const ArtImages art = loadOrDrawArt(env.root() + QStringLiteral("/cache/art.bin"), "key");
        QCOMPARE(shapeOf(art), builtinArtShape());
    }

    // The real window starts in a process of its own (the built-in art is made once per
    // process) over the damaged cache of its own key.
    void windowStartsOverDamagedCache_data() { damageTable(); }
    void windowStartsOverDamagedCache() {
        QFETCH(Damage, damage);
        if (qEnvironmentVariableIsSet("TALLIMO_ART_CHILD")) {
            // The art is made first, from the parent's damaged cache; then the real window
            // (in folders of its own) takes its pictures from it.
            const BuiltinArt& art = BuiltinArt::instance();
            WindowFixture f;
            QVERIFY(f.exposed);
            QCOMPARE(art.imgDefK.count(), 54);
            QCOMPARE(art.ImgDefUndoRedo.count(), 6);
            QVERIFY(!f.calc->key(KeyId::k7)->picture().isNull());
            return;
        }
        testing_support::TestEnv env; // its folders pass to the child
        QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
        childEnv.insert(QStringLiteral("TALLIMO_ART_CHILD"), QStringLiteral("1"));
        const QString cache = env.root() + QStringLiteral("/cache/Tallimo/builtin-art.bin");
        writeDamagedCache(cache, artCacheKey(), damage);

        QProcess child;
        child.setProcessEnvironment(childEnv);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("windowStartsOverDamagedCache:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(isWholeCache(cache, artCacheKey()));
    }

    // The first start draws the art and shows the window before it writes the cache.
    void drawnArtIsCachedAfterTheFirstPaint() {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                              QStringLiteral("/Tallimo/builtin-art.bin");
        if (qEnvironmentVariable("TALLIMO_ART_CHILD") == QStringLiteral("paint")) {
            BuiltinArt::instance();
            QVERIFY(!QFile::exists(cache));
            WindowFixture f(false);
            QVERIFY(!QFile::exists(cache));
            f.calc->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.calc.get()));
            QTRY_VERIFY(QFile::exists(cache));
            QVERIFY(isWholeCache(cache, artCacheKey()));
            // only the cache itself: no temporary file is left beside it
            QCOMPARE(QDir(QFileInfo(cache).path()).entryList(QDir::Files).size(), 1);
            return;
        }
        testing_support::TestEnv env; // its folders pass to the child
        QProcessEnvironment childEnv = QProcessEnvironment::systemEnvironment();
        childEnv.insert(QStringLiteral("TALLIMO_ART_CHILD"), QStringLiteral("paint"));
        QProcess child;
        child.setProcessEnvironment(childEnv);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("drawnArtIsCachedAfterTheFirstPaint")});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

QTEST_MAIN(ArtCacheTest)
#include "test_art_cache.moc"
