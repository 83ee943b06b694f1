// The built-in look: its picture lists, the looks it applies and clearing a look.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/engine.h"
#include "calculator/key_table.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "skin/builtin_art.h"
#include "skin/default_skin.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QtTest>
#include <memory>

using platform::PictureList;

namespace {

// Each test that needs a calculator builds its own Fixture. The order of the members matters: they
// are destroyed last to first, so the Calc goes while the context and the dialogs it works with
// still exist, and the test folder goes last of all.
struct Fixture {
    testing_support::TestEnv env;
    AppContext ctx;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<Calc> calc;
    explicit Fixture(int bigView = 0) {
        // The context is filled before the Calc is built, so that its construction already finds
        // the dialogs, the program folder and the view to use. Setting BigView after the
        // make_unique would leave construction running with the default.
        ctx.dialogs = &dialogs;
        ctx.programDir = env.programDir();
        ctx.settings.BigView = static_cast<std::int16_t>(bigView);
        calc = std::make_unique<Calc>(ctx);
    }
};

// Adds up the pictures in ImageList3 and in the list of each key of the key table. One sum is
// enough for both uses below: above zero means that something was loaded, and zero means that all
// these lists are empty.
int runTimeListsFilled(Calc& c) {
    int filled = c.ImageList3().count();
    for (const KeyRow& row : kKeyTable)
        filled += c.keyPictures(row.key).count();
    return filled;
}

} // namespace

// The slots can run in any order, since each makes its own Fixture or folder. What they do share
// is the single BuiltinArt object of the process, so a test that emptied or changed its lists
// would spoil the ones after it.
class DefaultSkinTest : public QObject {
    Q_OBJECT
  private slots:
    // The expected texts are written with a point: don't depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // One row for each built-in list: how many pictures it has, the size of one picture in pixels,
    // and its position in the array of builtinLists(). That position is the sole link between a
    // row and its list, so a change of order has to be made in both places.
    void builtinLists_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("list");
        QTest::newRow("imgDefMain") << 1 << QSize(238, 438) << 0;
        QTest::newRow("imgDefNiz") << 1 << QSize(239, 11) << 1;
        QTest::newRow("imgDefUgol") << 11 << QSize(76, 16) << 2;
        QTest::newRow("imgDefMinClose") << 6 << QSize(17, 17) << 3;
        QTest::newRow("imgDefMemo1234") << 16 << QSize(22, 8) << 4;
        QTest::newRow("imgDefMenuUpr") << 18 << QSize(24, 12) << 5;
        QTest::newRow("imgDefK") << 54 << QSize(40, 40) << 6;
        QTest::newRow("imgDefSmall") << 39 << QSize(32, 32) << 7;
        QTest::newRow("ImgDefUndoRedo") << 6 << QSize(40, 26) << 8;
    }
    void builtinLists() {
        QFETCH(int, count);
        QFETCH(QSize, size);
        QFETCH(int, list);
        const BuiltinArt& art = BuiltinArt::instance();
        // Pointers, so that the lists checked are those of the shared object itself. The order
        // follows the "list" column: 6 picks imgDefK, for example.
        const PictureList* lists[] = {&art.imgDefMain,     &art.imgDefNiz,      &art.imgDefUgol,
                                      &art.imgDefMinClose, &art.imgDefMemo1234, &art.imgDefMenuUpr,
                                      &art.imgDefK,        &art.imgDefSmall,    &art.ImgDefUndoRedo};
        const PictureList& l = *lists[list];
        QCOMPARE(l.count(), count);
        // Pictures are numbered from 1, so the last valid number equals the count and count + 1 is
        // the first one refused. For imgDefMain, with one picture, picture(1) is measured and
        // picture(2) has to throw.
        for (int i = 1; i <= count; ++i) {
            // One drawing breaks the common size: the fourth picture of imgDefK is 41 pixels wide
            // where the other 53 are 40. keysAsLaidOutInTheWindow() allows a pixel of difference
            // in width for the same reason.
            const QSize expected = (list == 6 && i == 4) ? QSize(41, 40) : size;
            QCOMPARE(l.picture(i).size(), expected);
        }
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, l.picture(count + 1));
        QVERIFY(&BuiltinArt::instance() == &art); // drawn once per run
    }

    void keyListsInStateOrder() {
        Fixture f;
        f.calc->defaultLoadSkin();
        const BuiltinArt& art = BuiltinArt::instance();
        for (const KeyRow& row : kKeyTable) {
            // A reference, because the pointer check below asks whether the key uses this very
            // list object and not a copy with the same pictures.
            const PictureList& list = f.calc->keyPictures(row.key);
            PictureKey* key = f.calc->key(row.key);
            QVERIFY2(list.count() == row.states, row.name);
            QVERIFY2(!key->isHidden(), row.name);
            QVERIFY2(key->list() == &list, row.name);
            // A key's states lie next to each other in the built-in list, beginning at row.first.
            // With first = 5 and three states, states 1, 2 and 3 are pictures 5, 6 and 7. Equal
            // cache keys mean that the key's list shares the built-in pixmap; a picture drawn
            // again with the same pixels would have another key.
            for (int i = 1; i <= row.states; ++i)
                QVERIFY2(list.picture(i).cacheKey() ==
                             art.list(row.art).picture(row.first + i - 1).cacheKey(),
                         row.name);
        }
        // Counts the keys with a fourth picture by adding 1 for each comparison that is true. The
        // loop above trusts row.states, so a wrong entry in the key table could pass there; the
        // fixed total of seven does not depend on the table's numbers.
        int fours = 0;
        for (const KeyRow& row : kKeyTable) {
            PictureKey* key = f.calc->key(row.key);
            QVERIFY(key->list()->count() == 3 || key->list()->count() == 4);
            fours += key->list()->count() == 4;
        }
        QCOMPARE(fours, 7);
    }

    void keysAsLaidOutInTheWindow() {
        Fixture f(1); // the big view shows every key
        f.calc->defaultLoadSkin();
        const QRect window = f.calc->rect();
        for (const KeyRow& row : kKeyTable) {
            const PictureKey* key = f.calc->key(row.key);
            const QRect at = key->geometry();
            QVERIFY2(
                at == platform::twipsRect(row.place.left, row.place.top, row.place.width, row.place.height),
                row.name);
            QVERIFY2(window.contains(at), row.name);
            // each state's picture fills its key (one drawing of the keypad is a pixel wider)
            for (int i = 1; i <= row.states; ++i) {
                // The width may differ by one pixel either way, the height not at all. A 41 x 40
                // drawing on a 40 x 40 key passes, a 40 x 41 one would not.
                const QSize picture = key->list()->picture(i).size();
                QVERIFY2(qAbs(picture.width() - at.width()) <= 1 && picture.height() == at.height(),
                         row.name);
            }
            // nothing lies over the key's middle: a click there reaches it
            QVERIFY2(f.calc->childAt(at.center()) == key, row.name);
        }
        // a few places in pixels, as the window shows them
        QCOMPARE(f.calc->key(KeyId::k4)->geometry(), QRect(10, 142, 40, 40));
        // k4 covers the columns 10 to 49 and k5 begins at 47, so the two rectangles share three
        // columns. The check above can therefore ask for the middle of a key to be free, but not
        // for its whole area.
        QCOMPARE(f.calc->key(KeyId::k5)->geometry(), QRect(47, 143, 40, 40));
        QCOMPARE(f.calc->key(KeyId::picUndo)->geometry(), QRect(190, 133, 40, 26));
        QCOMPARE(f.calc->key(KeyId::picM3)->geometry(), QRect(52, 24, 22, 8));
        QCOMPARE(f.calc->key(KeyId::picMemoMR)->geometry(), QRect(189, 35, 24, 12));
    }

    void builtInLookOnTheWindow_data() {
        QTest::addColumn<int>("bigView");
        QTest::addColumn<QSize>("window");
        QTest::newRow("small view") << 0 << QSize(244, 288);
        QTest::newRow("big view") << 1 << QSize(244, 463);
    }
    void builtInLookOnTheWindow() {
        QFETCH(int, bigView);
        QFETCH(QSize, window);
        Fixture f(bigView);
        // A path left over from another skin. Without it the isEmpty() check below would pass even
        // if loading the built-in look did not touch SkinPath.
        f.ctx.skin.SkinPath = QStringLiteral("/somewhere/Skins/Old");
        // Hidden beforehand so that the two views can be told apart afterwards: the small view has
        // to show the strip again, the big view has to leave it hidden.
        f.calc->PicNiz()->hide();
        // The tape gets its line before the look is applied, so the check of the padding further
        // down covers lines that already exist when the look changes.
        f.calc->engine().key_w(55);
        f.calc->engine().key_w(107); // 7 +: a number line on the tape
        f.calc->defaultLoadSkin();
        QCOMPARE(f.calc->size(), window);
        QVERIFY(f.ctx.skin.SkinPath.isEmpty()); // the built-in look is no skin folder
        // the strip shows in the small view and keeps its visibility in the big one
        QCOMPARE(f.calc->PicNiz()->isHidden(), bigView == 1);
        QVERIFY(f.calc->picPravo()->isHidden());
        QCOMPARE(f.calc->tmrKeySleep()->interval(), 100);
        QCOMPARE(f.calc->tmrAnim()->interval(), 10000);
        QCOMPARE(f.calc->ImageList3().count(), 11);
        // Ugol shows the first of the eleven pictures in ImageList3. The cache key proves that the
        // label was filled from that list.
        QCOMPARE(f.calc->Ugol()->picture().cacheKey(), f.calc->ImageList3().picture(1).cacheKey());
        QCOMPARE(f.calc->picMain()->size(), QSize(238, 438));
        // The comparison is case-sensitive: the memo panel has to report "arial" and the main
        // panel "Arial".
        QCOMPARE(f.calc->panelMemo()->font().family(), QStringLiteral("arial"));
        QCOMPARE(f.calc->panel()->font().family(), QStringLiteral("Arial"));
        QCOMPARE(f.calc->ListBox()->geometry(), QRect(15, 263, 211, 82));
        // opb() can be null, so its place is checked just when it exists.
        if (f.calc->opb()) QCOMPARE(f.calc->opb()->pos(), QPoint(488, 926));
        // the tape lines are padded to the look's width
        QVERIFY(f.calc->tape().count() > 0);
        // The line is the amount filled with spaces on the left to 25 characters: "7.00" has four,
        // so 21 spaces come before it.
        QCOMPARE(f.calc->ListBox()->model()->index(0, 0).data().toString(),
                 QStringLiteral("7.00").rightJustified(25));
        // the background sits below the text areas
        QVERIFY(f.calc->children().indexOf(f.calc->picMain()) < f.calc->children().indexOf(f.calc->panel()));

        // The window's region: the corners rounded, the edges between them whole.
        f.calc->transpar();
        const QRegion region = f.calc->mask();
        const int w = window.width(), h = window.height();
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h), QPoint(1, 1)})
            QVERIFY2(!region.contains(corner),
                     qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        // Rows count from 0, so the bottom one is h - 1, which is 287 in the small view. The point
        // 8,8 lies just inside the rounded corner and has to belong to the region, while 1,1 must
        // not.
        for (const QPoint edge : {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w / 2, h - 1), QPoint(8, 8)})
            QVERIFY2(region.contains(edge), qPrintable(QStringLiteral("%1,%2").arg(edge.x()).arg(edge.y())));
    }

    void clearSkinEmptiesRunTimeListsOnly() {
        Fixture f;
        f.calc->defaultLoadSkin();
        f.ctx.keys.KeyEffectId = -10;
        // Run before the snapshots below are taken, so that they record what the keys show after
        // it.
        f.calc->offAllPicturesEffect();
        const QRect k7Place = f.calc->key(KeyId::k7)->geometry();
        const qint64 k7Shown = f.calc->key(KeyId::k7)->picture().cacheKey();
        const int keySleep = f.calc->tmrKeySleep()->interval();
        // Guards the test itself: had the look filled nothing, the lists would be empty anyway and
        // the zero expected below would prove nothing.
        QVERIFY(runTimeListsFilled(*f.calc) > 0);

        // The second pass clears a look that is already cleared and has to end in the same state.
        for (int run = 0; run < 2; ++run) {
            clearSkin(*f.calc);
            QCOMPARE(runTimeListsFilled(*f.calc), 0);
            QVERIFY(f.calc->picMain()->picture().isNull());
            QVERIFY(f.calc->PicNiz()->picture().isNull());
            QVERIFY(f.calc->Ugol()->picture().isNull());
            // the keys keep what they show, where they are; nothing else changes
            QCOMPARE(f.calc->key(KeyId::k7)->geometry(), k7Place);
            // The key's list is empty by now, yet the key still holds its own reference to the
            // shared pixmap, so the same picture stays on show.
            QCOMPARE(f.calc->key(KeyId::k7)->picture().cacheKey(), k7Shown);
            QCOMPARE(f.calc->tmrKeySleep()->interval(), keySleep);
        }
        // The run-time lists were filled from these, which the whole process shares. They must
        // keep their counts, or no built-in look could be loaded again.
        const BuiltinArt& art = BuiltinArt::instance();
        QCOMPARE(art.imgDefK.count(), 54);
        QCOMPARE(art.imgDefSmall.count(), 39);
        QCOMPARE(art.imgDefUgol.count(), 11);

        // Both steps together fill ImageList3 and the key lists again, which shows that a cleared
        // calculator can take a new look.
        defaultSkin1(*f.calc);
        defaultSkin2(*f.calc);
        QCOMPARE(f.calc->ImageList3().count(), 11);
        for (const KeyRow& row : kKeyTable)
            QVERIFY(f.calc->keyPictures(row.key).count() == row.states);
    }

    void artCacheRoundTripsAndRefusesStaleOrDamagedFiles() {
        testing_support::TestEnv env;
        const QString path = env.root() + QStringLiteral("/cache/art.bin");
        const ArtImages drawn = drawBuiltinArt();
        QCOMPARE(int(drawn.size()), kArtLists);
        // The shape is what a reader expects to find in the file. If the drawings and
        // builtinArtShape() disagreed, a freshly saved cache would not match the shape it is
        // loaded with below.
        QCOMPARE(shapeOf(drawn), builtinArtShape());
        saveArtCache(path, "key-1", drawn);

        const ArtImages read = loadArtCache(path, "key-1", builtinArtShape());
        QCOMPARE(read.size(), drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // The counts are compared first, as a shorter read list would otherwise be indexed
            // past its end. The drawn image is converted for the comparison because the cache
            // gives its images back in the premultiplied format.
            QCOMPARE(read[i].size(), drawn[i].size());
            for (std::size_t j = 0; j < drawn[i].size(); ++j)
                QCOMPARE(read[i][j], drawn[i][j].convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }

        // The file is still whole here and the shape is right, so the other key alone causes the
        // refusal. This has to come before the file is damaged below.
        QVERIFY(loadArtCache(path, "key-2", builtinArtShape()).empty());
        QFile file(path);
        // Cut to half, the file still starts as it was written, so the refusal has to come from
        // noticing that the data ends too soon.
        QVERIFY(file.resize(file.size() / 2));
        QVERIFY(loadArtCache(path, "key-1", builtinArtShape()).empty());
        env.writeFile(QStringLiteral("cache/art.bin"), QByteArray(64, '\xff'));
        QVERIFY(loadArtCache(path, "key-1", builtinArtShape()).empty());
        // A file that does not exist gives the same empty result as a stale or damaged one.
        QVERIFY(loadArtCache(env.root() + QStringLiteral("/missing"), "key-1", builtinArtShape()).empty());
    }
};

// The generated main() creates the application object first, which the widgets and pixmaps used
// here need.
QTEST_MAIN(DefaultSkinTest)
#include "test_default_skin.moc"
