// The built-in look: its picture lists, the looks it applies and clearing a look.
#include "calculator/calc.h"
#include "core/app_context.h"
#include "platform/ui/dialogs.h"
#include "skin/builtin_art.h"
#include "skin/default_skin.h"
#include "support/test_env.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

using platform::PictureList;

namespace {

struct Fixture {
    testing_support::TestEnv env;
    AppContext ctx;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Calc> calc;
    explicit Fixture(int bigView = 0) {
        ctx.dialogs = &dialogs;
        ctx.programDir = env.programDir();
        ctx.settings.BigView = static_cast<std::int16_t>(bigView);
        calc = std::make_unique<Calc>(ctx);
    }
};

// Every key's list, its key, the built-in source and the first source picture.
struct KeyLook {
    const char* name;
    PictureKey* Calc::*key;
    PictureList Calc::*list;
    PictureList BuiltinArt::*source;
    int first, count;
};

const KeyLook kLooks[] = {
    {"picMinim", &Calc::picMinim, &Calc::imgMinim, &BuiltinArt::imgDefMinClose, 1, 3},
    {"picExit", &Calc::picExit, &Calc::imgExit, &BuiltinArt::imgDefMinClose, 4, 3},
    {"picM1", &Calc::picM1, &Calc::imgMemoM1, &BuiltinArt::imgDefMemo1234, 1, 4},
    {"picM4", &Calc::picM4, &Calc::imgMemoM4, &BuiltinArt::imgDefMemo1234, 13, 4},
    {"picMemoPlus", &Calc::picMemoPlus, &Calc::imgMemoPlus, &BuiltinArt::imgDefMenuUpr, 1, 3},
    {"picMemoMR", &Calc::picMemoMR, &Calc::imgMemoMR, &BuiltinArt::imgDefMenuUpr, 16, 3},
    {"k0", &Calc::k0, &Calc::imgK0, &BuiltinArt::imgDefK, 1, 3},
    {"K1", &Calc::K1, &Calc::imgK1, &BuiltinArt::imgDefK, 4, 3},
    {"k9", &Calc::k9, &Calc::imgK9, &BuiltinArt::imgDefK, 28, 3},
    {"krav", &Calc::krav, &Calc::imgKrav, &BuiltinArt::imgDefK, 34, 3},
    {"kplus", &Calc::kplus, &Calc::imgKplus, &BuiltinArt::imgDefK, 37, 3},
    {"kce", &Calc::kce, &Calc::imgKce, &BuiltinArt::imgDefK, 52, 3},
    {"PicTop", &Calc::PicTop, &Calc::imgPicTop, &BuiltinArt::imgDefSmall, 1, 4},
    {"PicCl", &Calc::PicCl, &Calc::imgPicCl, &BuiltinArt::imgDefSmall, 5, 4},
    {"PicCash", &Calc::PicCash, &Calc::imgPicCash, &BuiltinArt::imgDefSmall, 9, 4},
    {"PicKzn", &Calc::PicKzn, &Calc::imgPicKzn, &BuiltinArt::imgDefSmall, 13, 3},
    {"PicRep", &Calc::PicRep, &Calc::imgKRl, &BuiltinArt::imgDefSmall, 16, 3},
    {"ClearList", &Calc::ClearList, &Calc::imgKCl, &BuiltinArt::imgDefSmall, 19, 3},
    {"PicPlusMin", &Calc::PicPlusMin, &Calc::imgPicPlusMin, &BuiltinArt::imgDefSmall, 37, 3},
    {"picUndo", &Calc::picUndo, &Calc::imgPicUndo, &BuiltinArt::ImgDefUndoRedo, 1, 3},
    {"picRedo", &Calc::picRedo, &Calc::imgPicRedo, &BuiltinArt::ImgDefUndoRedo, 4, 3},
};

int runTimeListsFilled(Calc& c) {
    int filled = c.ImageList3.count();
    for (PictureKey* key : c.pictureKeys())
        filled += key->list()->count();
    return filled;
}

} // namespace

class DefaultSkinTest : public QObject {
    Q_OBJECT
  private slots:
    // The expected texts are written with a point: don't depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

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
        const PictureList* lists[] = {&art.imgDefMain,     &art.imgDefNiz,      &art.imgDefUgol,
                                      &art.imgDefMinClose, &art.imgDefMemo1234, &art.imgDefMenuUpr,
                                      &art.imgDefK,        &art.imgDefSmall,    &art.ImgDefUndoRedo};
        const PictureList& l = *lists[list];
        QCOMPARE(l.count(), count);
        for (int i = 1; i <= count; ++i) {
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
        for (const KeyLook& k : kLooks) {
            const PictureList& list = (*f.calc).*k.list;
            PictureKey* key = (*f.calc).*k.key;
            QVERIFY2(list.count() == k.count, k.name);
            QVERIFY2(!key->isHidden(), k.name);
            for (int i = 1; i <= k.count; ++i)
                QVERIFY2(list.picture(i).cacheKey() == (art.*k.source).picture(k.first + i - 1).cacheKey(),
                         k.name);
        }
        int fours = 0;
        for (PictureKey* key : f.calc->pictureKeys()) {
            QVERIFY(key->list()->count() == 3 || key->list()->count() == 4);
            fours += key->list()->count() == 4;
        }
        QCOMPARE(f.calc->pictureKeys().size(), size_t(44));
        QCOMPARE(fours, 7);
        // Every picture has the size of its key, at 15 twips a pixel.
        QCOMPARE(f.calc->k4->geometry(), QRect(10, 142, 40, 40));
        QCOMPARE(f.calc->k5->geometry(), QRect(47, 143, 40, 40));
        QCOMPARE(f.calc->picUndo->geometry(), QRect(190, 133, 40, 26));
        QCOMPARE(f.calc->picM3->geometry(), QRect(52, 24, 22, 8));
        QCOMPARE(f.calc->picMemoMR->geometry(), QRect(189, 35, 24, 12));
    }

    void looksValues_data() {
        QTest::addColumn<int>("bigView");
        QTest::addColumn<QSize>("window");
        QTest::newRow("small view") << 0 << QSize(244, 288);
        QTest::newRow("big view") << 1 << QSize(244, 463);
    }
    void looksValues() {
        QFETCH(int, bigView);
        QFETCH(QSize, window);
        Fixture f(bigView);
        f.ctx.skin.SkinPath = QStringLiteral("/somewhere/Skins/Old");
        f.calc->PicNiz->hide();
        f.calc->key_w(55);
        f.calc->key_w(107); // 7 +: a number line on the tape
        f.calc->defaultLoadSkin();
        const SkinLook& look = f.ctx.skin;
        QCOMPARE(f.calc->size(), window);
        QVERIFY(look.SkinPath.isEmpty());
        QCOMPARE(look.CornerRoundX, 15);
        QCOMPARE(look.SmallViewHeight, 4325);
        QCOMPARE(look.BigViewHeight, 6945);
        QCOMPARE(look.SmallViewWidth, 3660);
        QCOMPARE(look.TapeWidth, 24);
        QCOMPARE(look.AnimProbability, 50);
        QCOMPARE(look.HorizontalStripVisible, 1);
        QCOMPARE(look.VerticalStripVisible, 0);
        // the strip shows in the small view and keeps its visibility in the big one
        QCOMPARE(f.calc->PicNiz->isHidden(), bigView == 1);
        QVERIFY(f.calc->picPravo->isHidden());
        QCOMPARE(f.calc->tmrKeySleep->interval(), 100);
        QCOMPARE(f.calc->tmrAnim->interval(), 10000);
        QCOMPARE(f.calc->ImageList3.count(), 11);
        QCOMPARE(f.calc->Ugol->picture().cacheKey(), f.calc->ImageList3.picture(1).cacheKey());
        QCOMPARE(f.calc->picMain->size(), QSize(238, 438));
        QCOMPARE(f.calc->panelMemo->font().family(), QStringLiteral("arial"));
        QCOMPARE(f.calc->panel->font().family(), QStringLiteral("Arial"));
        QCOMPARE(f.calc->ListBox->geometry(), QRect(15, 263, 211, 82));
        if (f.calc->opb) QCOMPARE(f.calc->opb->pos(), QPoint(488, 926));
        // the tape lines are padded to the new width
        QVERIFY(f.calc->ListBox->count() > 0);
        QCOMPARE(f.calc->ListBox->item(0)->text(), QStringLiteral("7.00").rightJustified(25));
        // the background sits below the text areas
        QVERIFY(f.calc->children().indexOf(f.calc->picMain) < f.calc->children().indexOf(f.calc->panel));
    }

    void clearSkinEmptiesRunTimeListsOnly() {
        Fixture f;
        f.calc->defaultLoadSkin();
        f.ctx.keys.KeyEffectId = -10;
        f.calc->offAllPicturesEffect();
        const QRect k7Place = f.calc->k7->geometry();
        const qint64 k7Shown = f.calc->k7->picture().cacheKey();
        const int keySleep = f.calc->tmrKeySleep->interval();
        QVERIFY(runTimeListsFilled(*f.calc) > 0);

        for (int run = 0; run < 2; ++run) {
            clearSkin(*f.calc);
            QCOMPARE(runTimeListsFilled(*f.calc), 0);
            QVERIFY(f.calc->picMain->picture().isNull());
            QVERIFY(f.calc->PicNiz->picture().isNull());
            QVERIFY(f.calc->Ugol->picture().isNull());
            // the keys keep what they show, where they are; nothing else changes
            QCOMPARE(f.calc->k7->geometry(), k7Place);
            QCOMPARE(f.calc->k7->picture().cacheKey(), k7Shown);
            QCOMPARE(f.calc->tmrKeySleep->interval(), keySleep);
        }
        const BuiltinArt& art = BuiltinArt::instance();
        QCOMPARE(art.imgDefK.count(), 54);
        QCOMPARE(art.imgDefSmall.count(), 39);
        QCOMPARE(art.imgDefUgol.count(), 11);

        defaultSkin1(*f.calc);
        defaultSkin2(*f.calc);
        QCOMPARE(f.calc->ImageList3.count(), 11);
        for (PictureKey* key : f.calc->pictureKeys())
            QVERIFY(key->list()->count() == 3 || key->list()->count() == 4);
    }

    void artCacheRoundTripsAndRefusesStaleOrDamagedFiles() {
        testing_support::TestEnv env;
        const QString path = env.root() + QStringLiteral("/cache/art.bin");
        const ArtImages drawn = drawBuiltinArt();
        QCOMPARE(int(drawn.size()), kArtLists);
        QCOMPARE(shapeOf(drawn), builtinArtShape());
        saveArtCache(path, "key-1", drawn);

        const ArtImages read = loadArtCache(path, "key-1", builtinArtShape());
        QCOMPARE(read.size(), drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            QCOMPARE(read[i].size(), drawn[i].size());
            for (std::size_t j = 0; j < drawn[i].size(); ++j)
                QCOMPARE(read[i][j], drawn[i][j].convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }

        QVERIFY(loadArtCache(path, "key-2", builtinArtShape()).empty());
        QFile file(path);
        QVERIFY(file.resize(file.size() / 2));
        QVERIFY(loadArtCache(path, "key-1", builtinArtShape()).empty());
        env.writeFile(QStringLiteral("cache/art.bin"), QByteArray(64, '\xff'));
        QVERIFY(loadArtCache(path, "key-1", builtinArtShape()).empty());
        QVERIFY(loadArtCache(env.root() + QStringLiteral("/missing"), "key-1", builtinArtShape()).empty());
    }
};

QTEST_MAIN(DefaultSkinTest)
#include "test_default_skin.moc"
