// Loading a skin folder into the real window: the fixture's look pixel for pixel, the
// failures that fall back to the built-in look, and looks applied one after another.
#include "platform/ui/twips.h"
#include "skin/builtin_art.h"
#include "skin/skin_error.h"
#include "skin/skin_picture.h"
#include "skin/skin_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <sys/stat.h>

using skin_fixture::FixtureKey;
using skin_fixture::SkinIniText;

namespace {

// QImage treats images of different formats as unequal, so both sides of a comparison need one
// format. RGB32 also leaves alpha out of it.
QImage rgb(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

QRect pixels(int left, int top, int width, int height) {
    return {left, top, width, height};
}

// Every key as the fixture draws it: place, visibility, and each state's cut.
void verifyFixtureKeys(const SkinWindow& w, int variant) {
    // The four sheets are drawn once and then cut for each key. Sheet s belongs to picture s + 1,
    // since picture lists count from 1. A failing check returns from this helper only: the test is
    // marked as failed, but its caller runs on.
    std::array<QImage, 4> sheets;
    for (int s = 0; s < 4; ++s)
        sheets[std::size_t(s)] = skin_fixture::sheetImage(s, variant);
    for (const FixtureKey& k : skin_fixture::fixtureKeys()) {
        PictureKey* key = w.key(k.key);
        QVERIFY2(key, k.section.constData());
        // Most tests never show the window, so isVisible() would be false for every key.
        // isVisibleTo() asks whether the key would appear if the window did.
        QVERIFY2(key->isVisibleTo(w.calc.get()), k.section.constData());
        QVERIFY2(key->geometry() == k.rect, k.section.constData());
        // The count comes before the pictures: it also catches pictures left over from an earlier
        // look, which the loop below would not reach.
        QVERIFY2(w.calc->keyPictures(k.key).count() == k.states, k.section.constData());
        for (int s = 0; s < k.states; ++s)
            QVERIFY2(rgb(w.calc->keyPictures(k.key).picture(s + 1)) == sheets[std::size_t(s)].copy(k.rect),
                     (k.section + " state " + QByteArray::number(s + 1)).constData());
    }
}

// Every key shows a picture of its own list, the one of its state at rest: the look just
// applied, never the one before it.
void verifyKeysShowTheirLook(const SkinWindow& w) {
    for (const KeyRow& row : kKeyTable) {
        const PictureKey* key = w.key(row.key);
        // At rest a key shows picture 1, or picture 3 when it stands for something switched on, as
        // the selected register's key does.
        QVERIFY2(key->shownState() == 1 || key->shownState() == 3, row.name);
        // Cache keys match only for copies of one and the same pixmap. A picture left from the
        // look before therefore fails here even if its pixels happen to be equal.
        QVERIFY2(key->picture().cacheKey() ==
                     w.calc->keyPictures(row.key).picture(key->shownState()).cacheKey(),
                 row.name);
    }
}

// The whole built-in look: what a fresh window with defaultLoadSkin has, picture for picture.
void verifyBuiltinLook(SkinWindow& w) {
    // The reference window never sees a skin file, so whatever differs from it was left behind in
    // the window under test.
    SkinWindow ref;
    ref.calc->defaultLoadSkin();
    ref.finish(key_refresh::AfterStart);
    // An empty path is how the window records that no skin folder is in use.
    QCOMPARE(w.ctx.skin.SkinPath, QString());
    for (const KeyRow& row : kKeyTable) {
        PictureKey* a = w.calc->key(row.key);
        PictureKey* b = ref.calc->key(row.key);
        const platform::PictureList& la = w.calc->keyPictures(row.key);
        const platform::PictureList& lb = ref.calc->keyPictures(row.key);
        // Equal counts are needed first, because the loop below runs to the reference's count and
        // would miss surplus pictures in the other list.
        QCOMPARE(la.count(), lb.count());
        // Comparing cache keys between two windows relies on both using the same shared built-in
        // pixmaps. Decoding them afresh for each window would break this check without changing a
        // pixel.
        for (int n = 1; n <= lb.count(); ++n)
            QCOMPARE(la.picture(n).cacheKey(), lb.picture(n).cacheKey());
        QCOMPARE(a->geometry(), b->geometry());
        QCOMPARE(a->isVisibleTo(w.calc.get()), b->isVisibleTo(ref.calc.get()));
        QCOMPARE(a->picture().cacheKey(), b->picture().cacheKey());
    }
    QCOMPARE(w.calc->ImageList3().count(), 11);
    for (int n = 1; n <= 11; ++n)
        QCOMPARE(w.calc->ImageList3().picture(n).cacheKey(), ref.calc->ImageList3().picture(n).cacheKey());
    QCOMPARE(w.calc->picMain()->picture().cacheKey(), ref.calc->picMain()->picture().cacheKey());
    QCOMPARE(w.ctx.skin.SmallViewHeight, ref.ctx.skin.SmallViewHeight);
    QCOMPARE(w.ctx.skin.BigViewWidth, ref.ctx.skin.BigViewWidth);
    QCOMPARE(w.ctx.skin.CornerRoundX, ref.ctx.skin.CornerRoundX);
    QCOMPARE(w.ctx.skin.AnimCheckInterval, ref.ctx.skin.AnimCheckInterval);
    // This is a plain number because a hidden tape keeps the width it had: the fixture's 30 must
    // not survive a return to the built-in look.
    QCOMPARE(w.ctx.skin.TapeWidth, 24);
    QCOMPARE(w.calc->size(), ref.calc->size());
    QCOMPARE(w.calc->panel()->geometry(), ref.calc->panel()->geometry());
    QCOMPARE(w.calc->ListBox()->geometry(), ref.calc->ListBox()->geometry());
    // The fixture sets this timer to 150, so 100 shows that the built-in value was put back.
    QCOMPARE(w.calc->tmrKeySleep()->interval(), 100);
}

// Notes what the window's timers do while the skin error is up.
class TimerWatch final : public platform::Dialogs {
  public:
    // Not owned. message() uses it without a check, so it has to be set before the window can
    // raise a message.
    Calc* calc = nullptr;
    // Shows that a message really came; without one, anyTimerRan would stay false and prove
    // nothing.
    int messages = 0;
    // Once true it stays true, so a later message with the timers at rest cannot hide an earlier
    // one.
    bool anyTimerRan = false;
    platform::MsgResult message(QWidget*, const QString&, const QString&, platform::MsgIcon,
                                platform::MsgButtons) override {
        // The timers are read inside the call, which is the very time the message would be on
        // screen. It answers at once, so the test needs no user.
        ++messages;
        anyTimerRan = anyTimerRan || calc->tmrAnim()->isActive() || calc->tmrOffAllEffect()->isActive() ||
                      calc->tmrKeySleep()->isActive() || calc->tmrHotKey()->isActive();
        return platform::MsgResult::Ok;
    }
    QString saveFile(QWidget*, const platform::SaveFileRequest&) override { return {}; }
};

// The surrounding wording comes from skinErrorText, so the rows below pin down the error number
// and the description but not the sentence around them.
QString message(int number, const char* description) {
    return skinErrorText(number, QString::fromLatin1(description));
}

} // namespace

// Tests that load a skin build their own SkinWindow. A slot named with _data supplies the rows for
// the slot of the same name without it.
class SkinLoaderTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the tests, so that reading numbers does not depend on the locale of the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void fixtureLoads_data() {
        // The encoding travels as an int and is turned back into the enum in fixtureLoads().
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("locale");
        QTest::newRow("UTF-8, CR LF") << int(SkinIniText::Utf8) << "en_US";
        QTest::newRow("Windows-1251, CR LF") << int(SkinIniText::Cp1251) << "en_US";
        // German writes a comma where the skin has a point. The font sizes 8.25 and 7.5 checked in
        // the test must come out unchanged.
        QTest::newRow("written with points, read under de_DE") << int(SkinIniText::Utf8) << "de_DE";
    }
    void fixtureLoads() {
        QFETCH(int, encoding);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // A failing check leaves the function early. The guard puts the locale back even then, so
        // the tests that follow do not run under de_DE.
        const auto restore =
            qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        SkinWindow w;
        const QString folder =
            w.write(QStringLiteral("Fixture"), skin_fixture::fixtureIni(), SkinIniText::Encoding(encoding));
        w.startWith(folder);
        // No message and a filled SkinPath together show that the skin was loaded; a failed load
        // leaves one message and an empty path.
        QVERIFY(w.dialogs.messages.empty());
        QCOMPARE(w.ctx.skin.SkinPath, folder);
        verifyFixtureKeys(w, 0);

        // Every key shows its resting picture; the selected register's key shows "on".
        QCOMPARE(w.key(KeyId::k5)->picture().cacheKey(),
                 w.calc->keyPictures(KeyId::k5).picture(1).cacheKey());
        // The register key rests on picture 3, the cut that a pressed key also shows.
        QCOMPARE(w.key(KeyId::picM1)->picture().cacheKey(),
                 w.calc->keyPictures(KeyId::picM1).picture(3).cacheKey());

        // Window, views, corners (the frame as measured; 15 twips a pixel).
        const SkinLook& look = w.ctx.skin;
        // The sizes in the skin are client pixels. The frame is added first and the sum then
        // turned into twips, so the stored size is that of the whole window.
        QCOMPARE(int(look.SmallViewHeight), (skin_fixture::kSmallHeight + look.FrameHeight) * 15);
        QCOMPARE(int(look.SmallViewWidth), (skin_fixture::kSmallWidth + look.FrameWidth) * 15);
        QCOMPARE(int(look.BigViewHeight), (skin_fixture::kBigHeight + look.FrameHeight) * 15);
        QCOMPARE(int(look.BigViewWidth), (skin_fixture::kBigWidth + look.FrameWidth) * 15);
        QCOMPARE(w.calc->size(), QSize(platform::twipsToPixels(look.SmallViewWidth),
                                       platform::twipsToPixels(look.SmallViewHeight)));
        QCOMPARE(look.CornerRoundX, 12);
        QCOMPARE(look.CornerRoundY, 10);
        // The region: the client area with corners rounded by an ellipse 10 wide and 12 high.
        const QRegion region = w.calc->mask();
        // An empty mask means that no region was set, so this goes before the checks on single
        // points. The corner pixel is cut away, while the middle of the top edge is kept.
        QVERIFY(!region.isEmpty());
        QVERIFY(!region.contains(QPoint(0, 0)));
        QVERIFY(region.contains(QPoint(10, 10)));
        QVERIFY(region.contains(QPoint(w.calc->width() / 2, 0)));
        // Twice the big view's size from the origin, which is outside the big view. The failure
        // rows for big sizes depend on this doubling.
        QCOMPARE(w.calc->opb()->pos(), QPoint(2 * look.BigViewWidth / 15, 2 * look.BigViewHeight / 15));

        // The background: the Default sheet itself, stretched over the big view's client area.
        QCOMPARE(w.calc->picMain()->geometry(), pixels(0, 0, 240, 440));
        QCOMPARE(rgb(w.calc->picMain()->picture()), skin_fixture::sheetImage(0));

        // Corner animation, its timings and the key timer.
        QVERIFY(w.calc->Ugol()->isVisibleTo(w.calc.get()));
        QCOMPARE(w.calc->Ugol()->geometry(), pixels(100, 0, 76, 16));
        QCOMPARE(w.calc->ImageList3().count(), 11);
        // The red value is the frame's number times 20, so frame 7 has 140. A frame in the wrong
        // place of the list is noticed, not just a missing one.
        for (int n = 1; n <= 11; ++n)
            QCOMPARE(rgb(w.calc->ImageList3().picture(n)).pixel(5, 5), qRgb(n * 20, 100, 50));
        QCOMPARE(w.calc->Ugol()->picture().cacheKey(), w.calc->ImageList3().picture(1).cacheKey());
        QCOMPARE(look.AnimCheckInterval, 7000);
        QCOMPARE(look.AnimProbability, 30);
        QCOMPARE(look.AnimFrameInterval, 50);
        // At rest the timer runs on the 7000 between attempts, not on the 50 between frames.
        QCOMPARE(w.calc->tmrAnim()->interval(), 7000);
        QCOMPARE(w.calc->tmrKeySleep()->interval(), 150);

        // Edge strips: a GIF and a JPEG, shown in the small view.
        QCOMPARE(look.HorizontalStripVisible, 1);
        QCOMPARE(look.VerticalStripVisible, 2);
        QVERIFY(w.calc->PicNiz()->isVisibleTo(w.calc.get()));
        QVERIFY(w.calc->picPravo()->isVisibleTo(w.calc.get()));
        QCOMPARE(w.calc->PicNiz()->geometry(), pixels(0, 289, 240, 11));
        QCOMPARE(rgb(w.calc->PicNiz()->picture()).pixel(3, 3), qRgb(0, 0, 255));
        QCOMPARE(w.calc->picPravo()->geometry(), pixels(230, 100, 10, 100));
        // JPEG does not keep colours exactly, so the green is allowed to be off by up to 7. The
        // GIF above is compared exactly.
        const QRgb side = rgb(w.calc->picPravo()->picture()).pixel(5, 50);
        QVERIFY(qAbs(qGreen(side) - 128) < 8 && qRed(side) < 8 && qBlue(side) < 8);

        // Text areas.
        QCOMPARE(w.calc->panel()->geometry(), pixels(10, 30, 200, 20));
        // The alignment also carries a vertical part, which has to be masked off before comparing.
        QCOMPARE(w.calc->panel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(w.calc->panel()->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(w.calc->panel()->font().pointSizeF(), 8.25);
        QVERIFY(w.calc->panel()->font().bold() && w.calc->panel()->font().italic());
        QCOMPARE(w.calc->panel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(w.calc->panelMemo()->isVisibleTo(w.calc.get()));
        QCOMPARE(w.calc->panelMemo()->geometry(), pixels(12, 60, 100, 15));
        QCOMPARE(w.calc->panelMemo()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w.calc->panelMemo()->font().family(), QStringLiteral("Arial"));
        // The panel above is bold, so this shows that its font settings do not run on into the
        // next text area.
        QVERIFY(!w.calc->panelMemo()->font().bold());
        QCOMPARE(w.calc->panelMemo()->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QVERIFY(w.calc->ListBox()->isVisibleTo(w.calc.get()));
        QCOMPARE(w.calc->ListBox()->geometry(), pixels(5, 350, 230, 80));
        QCOMPARE(w.calc->ListBox()->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(w.calc->ListBox()->font().pointSizeF(), 10.0);
        QVERIFY(w.calc->ListBox()->font().underline());
        QCOMPARE(w.calc->ListBox()->frameShape(), QFrame::StyledPanel);
        QCOMPARE(w.calc->ListBox()->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(w.calc->ListBox()->palette().color(QPalette::Base), QColor(192, 192, 192));
        // Differs from the built-in 24, so the value must have come from the skin.
        QCOMPARE(look.TapeWidth, 30);
        QVERIFY(w.calc->text_vemt()->isVisibleTo(w.calc.get()));
        QCOMPARE(w.calc->text_vemt()->geometry(), pixels(5, 400, 230, 30));
        QCOMPARE(w.calc->text_vemt()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(w.calc->text_vemt()->font().pointSizeF(), 7.5);
        QVERIFY(w.calc->text_vemt()->font().strikeOut());
        QCOMPARE(w.calc->text_vemt()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }

    // Keys and areas hidden by their sections, and the rounding of pixel values.
    void hiddenAndRounded() {
        SkinWindow w;
        SkinIniText ini = skin_fixture::fixtureIni();
        // A missing section counts as hidden and is no fault. An empty Visible value in a section
        // that exists is one, as the failure rows show.
        ini.removeSection("KeyUndo");
        // The blanks around the number must not make it unreadable.
        ini.set("KeyTop", "Visible", " 0 ");
        ini.removeSection("Key7");
        ini.set("Key7", "Visible", "1"); // a shown key without a rectangle: the top-left pixel
        ini.set("Key8", "Width", "2.5");
        ini.set("Key8", "Height", "3.5");
        ini.set("Animation", "Visible", "0");
        ini.set("DisplayMemo", "Visible", "0");
        ini.set("ListBox", "Visible", "0");
        // Without its section this area is hidden just as the areas with Visible=0 are.
        ini.removeSection("Label");
        ini.set("HorizontalPicture", "Visible", "0");
        w.startWith(w.write(QStringLiteral("Hidden"), ini));
        QVERIFY(w.dialogs.messages.empty());

        const QImage white = skin::placeholderPicture();
        for (KeyId id : {KeyId::picUndo, KeyId::PicTop}) {
            PictureKey* k = w.key(id);
            QVERIFY(!k->isVisibleTo(w.calc.get()));
            // A hidden key still gets its full number of pictures, all of them placeholders, so
            // asking for any of its states finds one.
            QCOMPARE(w.calc->keyPictures(id).count(), id == KeyId::PicTop ? 4 : 3);
            for (int n = 1; n <= w.calc->keyPictures(id).count(); ++n)
                QCOMPARE(rgb(w.calc->keyPictures(id).picture(n)), white);
            QCOMPARE(rgb(k->picture()), white);
            // A hidden key is placed at the origin, one twip wide and high. The expected size goes
            // through the same conversion, so the test does not fix how one twip rounds.
            QCOMPARE(k->geometry(), pixels(0, 0, platform::twipsToPixels(1), platform::twipsToPixels(1)));
        }
        PictureKey* k7 = w.key(KeyId::k7);
        // Left and top fall back to 0 and the size to one pixel, which lies inside the sheets, so
        // the three cuts below are real ones and not placeholders.
        QCOMPARE(k7->geometry(), pixels(0, 0, 1, 1));
        for (int s = 0; s < 3; ++s)
            QCOMPARE(rgb(w.calc->keyPictures(KeyId::k7).picture(s + 1)).pixel(0, 0),
                     skin_fixture::sheetPixel(s, 0, 0));
        QCOMPARE(w.key(KeyId::k8)->size(), QSize(2, 4)); // halves to even

        QVERIFY(!w.calc->Ugol()->isVisibleTo(w.calc.get()));
        // The frames are not dropped with the animation: the list keeps its length and holds
        // placeholders instead.
        QCOMPARE(w.calc->ImageList3().count(), 11);
        QCOMPARE(rgb(w.calc->ImageList3().picture(11)), white);
        QCOMPARE(w.calc->tmrAnim()->interval(), 7000); // read even when hidden
        QVERIFY(!w.calc->panelMemo()->isVisibleTo(w.calc.get()));
        QVERIFY(!w.calc->ListBox()->isVisibleTo(w.calc.get()));
        QVERIFY(!w.calc->text_vemt()->isVisibleTo(w.calc.get()));
        QCOMPARE(w.ctx.skin.TapeWidth, 24); // kept from the look before
        QVERIFY(!w.calc->PicNiz()->isVisibleTo(w.calc.get()));
        QCOMPARE(w.ctx.skin.HorizontalStripVisible, 0);
        // Unlike a hidden key, a hidden strip has no picture at all, not even the placeholder.
        QVERIFY(w.calc->PicNiz()->picture().isNull());
    }

    // A hidden tape while no look has set a width yet gets the built-in width.
    void hiddenTapeWithoutWidthGets24() {
        SkinWindow w;
        // Without this line the window would still hold 24 from before, and keeping the old width
        // would look the same as setting it.
        w.ctx.skin.TapeWidth = 0;
        SkinIniText ini = skin_fixture::fixtureIni();
        ini.set("ListBox", "Visible", "0");
        w.startWith(w.write(QStringLiteral("NoTape"), ini));
        QCOMPARE(w.ctx.skin.TapeWidth, 24);
    }

    // In the big view the window takes the big size and the strips keep their visibility.
    void bigView() {
        // The argument puts the window into the big view before the skin is loaded.
        SkinWindow w(1);
        w.startWith(w.write(QStringLiteral("Big"), skin_fixture::fixtureIni()));
        QCOMPARE(w.calc->size(), QSize(platform::twipsToPixels(w.ctx.skin.BigViewWidth),
                                       platform::twipsToPixels(w.ctx.skin.BigViewHeight)));
        QVERIFY(!w.calc->PicNiz()->isVisibleTo(w.calc.get()));
        // The strip is placed even though it stays hidden, so its place is ready for the small
        // view.
        QCOMPARE(w.calc->PicNiz()->geometry(), pixels(0, 289, 240, 11));
    }

    // Each fault fails its stage with the exact message, then the whole built-in look.
    void failures_data() {
        // A row spoils either a value (section, key, value) or a file (file, change); the columns
        // it does not use stay empty.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value"); // "<remove>" drops the key
        QTest::addColumn<QString>("file");     // a file of the skin to change first
        QTest::addColumn<QString>("change");   // delete, fifo, text, metafile
        QTest::addColumn<QString>("text");
        // A typed empty string, because a cell must have exactly the type of its column.
        const QString none;
        QTest::newRow("missing Hover 53")
            << QByteArray() << QByteArray() << QByteArray() << "Sheets/Hover.png"
            << "delete" << message(53, "File not found");
        // An empty name and a missing key both give 75. A name that is present but leads to no
        // file gives 53.
        QTest::newRow("empty Select 75") << QByteArray("Graphics") << QByteArray("Select") << QByteArray()
                                         << none << none << message(75, "Path/File access error");
        QTest::newRow("missing Enable key 75")
            << QByteArray("Graphics") << QByteArray("Enable") << QByteArray("<remove>") << none << none
            << message(75, "Path/File access error");
        QTest::newRow("text file as Default 481")
            << QByteArray() << QByteArray() << QByteArray() << "Default.bmp"
            << "text" << message(481, "Invalid picture");
        QTest::newRow("metafile as Default 481")
            << QByteArray() << QByteArray() << QByteArray() << "Default.bmp"
            << "metafile" << message(481, "Invalid picture");
        // From Skins/Broken the first ".." leads to Skins and the second to the program folder,
        // where failures() puts a real picture. The refusal is therefore about the place, not
        // about a missing file.
        QTest::newRow("path outside the Skins folder 75")
            << QByteArray("Graphics") << QByteArray("Enable") << QByteArray("..\\..\\outside.bmp") << none
            << none << message(75, "Path/File access error");
        QTest::newRow("absolute path 75")
            << QByteArray("Graphics") << QByteArray("Hover") << QByteArray("/etc/hostname") << none << none
            << message(75, "Path/File access error");
        // Opening a FIFO for reading waits until someone writes to it, and here nobody does. It
        // has to be recognised before it is opened.
        QTest::newRow("FIFO as Hover 75")
            << QByteArray() << QByteArray() << QByteArray() << "Sheets/Hover.png"
            << "fifo" << message(75, "Path/File access error");
        QTest::newRow("skin.ini a FIFO: nothing hangs")
            << QByteArray() << QByteArray() << QByteArray() << "skin.ini"
            << "fifo" << message(75, "Path/File access error");
        QTest::newRow("missing frame 53") << QByteArray() << QByteArray() << QByteArray() << "anim/frame7.png"
                                          << "delete" << message(53, "File not found");
        QTest::newRow("Animation Visible= 13")
            << QByteArray("Animation") << QByteArray("Visible") << QByteArray() << none << none
            << message(13, "Type mismatch");
        QTest::newRow("stage one key Visible=abc 13")
            << QByteArray("Key9") << QByteArray("Visible") << QByteArray("abc") << none << none
            << message(13, "Type mismatch");
        // KeyAdd and KeyClearAll belong to the second stage and KeyRedo to the third. A fault
        // there comes when part of the look is already applied, so these rows test the way back as
        // well as the message.
        QTest::newRow("stage two Visible= 13")
            << QByteArray("KeyAdd") << QByteArray("Visible") << QByteArray() << none << none
            << message(13, "Type mismatch");
        QTest::newRow("stage two last key 13")
            << QByteArray("KeyClearAll") << QByteArray("Top") << QByteArray("x") << none << none
            << message(13, "Type mismatch");
        QTest::newRow("stage three Left=abc 13")
            << QByteArray("KeyRedo") << QByteArray("Left") << QByteArray("abc") << none << none
            << message(13, "Type mismatch");
        // 2147483648 is 2^31, one more than a signed 32-bit number can hold.
        QTest::newRow("stage three Left beyond 32 bits 6")
            << QByteArray("KeyCountCash") << QByteArray("Left") << QByteArray("2147483648") << none << none
            << message(6, "Overflow");
        QTest::newRow("negative key width 380")
            << QByteArray("Key5") << QByteArray("Width") << QByteArray("-3") << none << none
            << message(380, "Invalid property value");
        // 2185 pixels are 32775 twips, just over 32767; 2184 pixels would be 32760.
        QTest::newRow("key beyond 32767 twips 380")
            << QByteArray("KeyPercent") << QByteArray("Height") << QByteArray("2185") << none << none
            << message(380, "Invalid property value");
        QTest::newRow("BigWidth=100000 6") << QByteArray("FormSize") << QByteArray("BigWidth")
                                           << QByteArray("100000") << none << none << message(6, "Overflow");
        // 1093 pixels are 16395 twips before any frame is added. Twice that is 32790, beyond
        // 32767, and the load places a control at twice the big view's size.
        QTest::newRow("big view of 16384 twips 6")
            << QByteArray("FormSize") << QByteArray("BigHeight") << QByteArray("1093") << none << none
            << message(6, "Overflow");
        QTest::newRow("negative SmallWidth 380")
            << QByteArray("FormSize") << QByteArray("SmallWidth") << QByteArray("-5") << none << none
            << message(380, "Invalid property value");
        QTest::newRow("Space=100000 380")
            << QByteArray("ListBox") << QByteArray("Space") << QByteArray("100000") << none << none
            << message(380, "Invalid property value");
        // The key's first letter is the Cyrillic one that looks like a Latin C, here as its two
        // UTF-8 bytes. Spelled in Latin letters it would be a different key and the fault would
        // never be set.
        QTest::newRow("Check=70000 6") << QByteArray("Animation") << QByteArray("\xD0\xA1heck")
                                       << QByteArray("70000") << none << none << message(6, "Overflow");
        QTest::newRow("negative Interval 380")
            << QByteArray("Animation") << QByteArray("Interval") << QByteArray("-1") << none << none
            << message(380, "Invalid property value");
        // The same 70000 is an overflow for the animation's check interval but an invalid property
        // value here, so the two settings cannot share one range check unchanged.
        QTest::newRow("KeySleep=70000 380")
            << QByteArray("Other") << QByteArray("KeySleep") << QByteArray("70000") << none << none
            << message(380, "Invalid property value");
        // 2 still means centred, as hexAndOctalNumbersLoad() shows; 3 is the first value past it.
        QTest::newRow("Alignment=3 380")
            << QByteArray("Display") << QByteArray("Alignment") << QByteArray("3") << none << none
            << message(380, "Invalid property value");
        QTest::newRow("FontSize=0 380") << QByteArray("Label") << QByteArray("FontSize") << QByteArray("0")
                                        << none << none << message(380, "Invalid property value");
        // The decimal sign in a skin is the point. A comma is refused, not read as 8 or 825.
        QTest::newRow("FontSize with a comma 13")
            << QByteArray("Display") << QByteArray("FontSize") << QByteArray("8,25") << none << none
            << message(13, "Type mismatch");
        QTest::newRow("strip without File 75")
            << QByteArray("VerticallyPicture") << QByteArray("File") << QByteArray("<remove>") << none << none
            << message(75, "Path/File access error");
        // A cut never reaches beyond the size of its sheets (240 x 440).
        QTest::newRow("key wider than its sheet 380")
            << QByteArray("Key5") << QByteArray("Width") << QByteArray("241") << none << none
            << message(380, "Invalid property value");
        QTest::newRow("stage three key taller than its sheet 380")
            << QByteArray("KeyRedo") << QByteArray("Height") << QByteArray("441") << none << none
            << message(380, "Invalid property value");
        // The description file is confined to its folder as the pictures are.
        QTest::newRow("skin.ini a link to a sibling's 75")
            << QByteArray() << QByteArray() << QByteArray() << "skin.ini"
            << "link-out" << message(75, "Path/File access error");
        QTest::newRow("picture a link to a sibling's 75")
            << QByteArray() << QByteArray() << QByteArray() << "Sheets/Select.png"
            << "link-out" << message(75, "Path/File access error");
        // This row creates no folder named Other, yet the error is 75 and not 53: a path leading
        // out of the skin's folder is refused whether or not a file is there.
        QTest::newRow("picture in a sibling folder 75")
            << QByteArray("Graphics") << QByteArray("Enable") << QByteArray("..\\Other\\Sheets\\Select.png")
            << none << none << message(75, "Path/File access error");
        // Nine hexadecimal digits make 2^32, which must be reported and not cut down to 0.
        QTest::newRow("&H beyond 32 bits 6")
            << QByteArray("Key0") << QByteArray("Left") << QByteArray("&H100000000") << none << none
            << message(6, "Overflow");
    }
    void failures() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, file);
        QFETCH(QString, change);
        SkinWindow w;
        SkinIniText ini = skin_fixture::fixtureIni();
        // Rows that spoil a file leave the section empty, and the fixture's text is then written
        // unchanged.
        if (!section.isEmpty()) {
            if (value == "<remove>")
                ini.remove(section, key);
            else
                ini.set(section, key, value);
        }
        const QString folder = w.write(QStringLiteral("Broken"), ini);
        // A real picture just outside the Skins folder: only confinement refuses it.
        QVERIFY(skin_fixture::sheetImage(0).save(w.env.programDir() + QStringLiteral("/outside.bmp"), "BMP"));
        // Rows without a file get a path ending in a slash, which is never used because their
        // change is empty too.
        const QString path = folder + u'/' + file;
        if (change == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("fifo")) {
            QVERIFY(QFile::remove(path));
            // mkfifo fails when the name is taken, so the skin's own file has to go first.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (change == QLatin1String("text")) {
            QVERIFY(QFile::remove(path));
            // writeFile() takes a path below the test root, so the absolute path is made relative
            // again.
            w.env.writeFile(QDir(w.env.root()).relativeFilePath(path), "[not a picture]\r\n");
        } else if (change == QLatin1String("link-out")) {
            // The file moves to a sibling skin folder, a link to it left in its place.
            const QString moved = w.skinFolder(QStringLiteral("Other")) + u'/' + file;
            // Renaming does not create folders, and the file may lie deeper, as Sheets/Select.png
            // does.
            QVERIFY(QDir().mkpath(QFileInfo(moved).absolutePath()));
            QVERIFY(QFile::rename(path, moved));
            QVERIFY(QFile::link(moved, path));
        } else if (change == QLatin1String("metafile")) {
            QVERIFY(QFile::remove(path));
            // The length is given because the literal contains zero bytes, at which a plain C
            // string would end.
            w.env.writeFile(QDir(w.env.root()).relativeFilePath(path),
                            QByteArray("\xD7\xCD\xC6\x9A\0\0", 6) + QByteArray(60, '\1'));
        }
        // Started after the skin has been written, so that only the load is timed.
        QElapsedTimer clock;
        clock.start();
        w.startWith(folder);
        QVERIFY(clock.elapsed() < 5000); // nothing hangs on a FIFO or a huge size
        // Exactly one: the first fault ends the load, and going back to the built-in look raises
        // no message of its own.
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        QTEST(w.dialogs.messages.front().text, "text");
        QCOMPARE(w.dialogs.messages.front().title, QStringLiteral("Tallimo - Skin Error"));
        QCOMPARE(w.dialogs.messages.front().icon, platform::MsgIcon::Critical);
        verifyBuiltinLook(w);
    }

    // The timers wait while the message is up over a half-applied look, and run again after.
    void timersHeldDuringTheSkinError() {
        SkinWindow w;
        TimerWatch watch;
        watch.calc = w.calc.get();
        // From here messages go to the watch, so w.dialogs stays empty and the test counts with
        // watch.messages.
        w.ctx.dialogs = &watch;
        // Started by hand so that two timers are known to be running. Otherwise the test could
        // pass without anything having been held.
        w.calc->tmrOffAllEffect()->start();
        QVERIFY(w.calc->tmrAnim()->isActive());
        SkinIniText ini = skin_fixture::fixtureIni();
        ini.set("KeyRedo", "Visible", ""); // stage three fails, after stage one was applied
        w.startWith(w.write(QStringLiteral("Late"), ini));
        // Checked before anyTimerRan, which says nothing if no message was raised.
        QCOMPARE(watch.messages, 1);
        QVERIFY(!watch.anyTimerRan);
        QVERIFY(w.calc->tmrAnim()->isActive());
        QVERIFY(w.calc->tmrOffAllEffect()->isActive());
        QCOMPARE(w.ctx.skin.SkinPath, QString());
    }

    // Looks applied one after another leave exactly the last look's pictures.
    void skinABA() {
        SkinWindow w;
        const QString a = w.write(QStringLiteral("A"), skin_fixture::fixtureIni());
        SkinIniText bIni = skin_fixture::fixtureIni();
        // B differs from A in its drawings, its encoding and one hidden key, so something left
        // over from A can be told apart.
        bIni.set("Key3", "Visible", "0");
        const QString b = w.write(QStringLiteral("B"), bIni, SkinIniText::Cp1251, 1);
        w.startWith(a);
        w.apply(b);
        verifyKeysShowTheirLook(w);
        QCOMPARE(w.ctx.skin.SkinPath, b);
        // Pictures are replaced, not added: if A's had stayed in the list, there would be more
        // than three.
        QCOMPARE(w.calc->keyPictures(KeyId::k3).count(), 3);
        // The digit keys start at index 13 of the fixture's keys, so 13 is the key 0. Picture 2
        // comes from sheet 1, here in B's drawing.
        QCOMPARE(rgb(w.calc->keyPictures(KeyId::k0).picture(2)),
                 skin_fixture::sheetImage(1, 1).copy(skin_fixture::fixtureKeys()[13].rect));
        w.apply(a);
        verifyKeysShowTheirLook(w);
        QVERIFY(w.dialogs.messages.empty());
        // After three loads, frames that were added instead of replaced would number 33.
        QCOMPARE(w.calc->ImageList3().count(), 11);
        verifyFixtureKeys(w, 0);
        w.applyBuiltin();
        verifyKeysShowTheirLook(w);
        verifyBuiltinLook(w);
        // Once more from the built-in look, whose shared pictures must not be left on any key.
        w.apply(a);
        verifyKeysShowTheirLook(w);
        verifyFixtureKeys(w, 0);
    }

    // A skin folder that is a link to a folder outside the Skins folder loads from there.
    void linkedSkinFolderLoads() {
        SkinWindow w;
        const QString real = w.env.root() + QStringLiteral("/Elsewhere/Fixture");
        QVERIFY(skin_fixture::writeSkin(real, skin_fixture::fixtureIni()));
        // An empty name gives the Skins folder itself, which must exist before a link can be made
        // in it.
        QVERIFY(QDir().mkpath(w.skinFolder(QString())));
        const QString linked = w.skinFolder(QStringLiteral("Linked"));
        QVERIFY(QFile::link(real, linked));
        w.startWith(linked);
        QVERIFY(w.dialogs.messages.empty());
        // The path stays that of the link and is not resolved to the real folder, so it still
        // matches the chooser's entry, which is compared as text.
        QCOMPARE(w.ctx.skin.SkinPath, linked);
        // The pictures really lie outside Skins but inside the linked folder, and that is
        // accepted. A link within a skin that leads out of it is refused in failures().
        verifyFixtureKeys(w, 0);
    }

    // Numbers written as "&H" and "&O" digits, as skins made on Windows write them.
    void hexAndOctalNumbersLoad() {
        SkinWindow w;
        SkinIniText ini = skin_fixture::fixtureIni();
        // The lowest byte of a colour is red, so FF gives (255, 0, 0). The next line puts FF into
        // the second byte and gets green, with the prefix in lower case.
        ini.set("Display", "ForeColor", "&HFF");
        ini.set("DisplayMemo", "ForeColor", "&h00FF00");
        ini.set("ListBox", "BackColor", "&HC0C0C0");
        ini.set("ListBox", "Visible", "&H1");
        // The fixture aligns this text to the left, so centred text shows that the octal 2 was
        // read.
        ini.set("Display", "Alignment", "&O2");
        // 9 * 16 + 6 = 150.
        ini.set("Other", "KeySleep", "&H96");
        ini.set("Key3", "Visible", "&H0");
        // Digit keys start at index 13, so 13 + 5 is the key 5.
        const FixtureKey five = skin_fixture::fixtureKeys()[13 + 5];
        // The fixture's own numbers in another base: the key must end up exactly where the decimal
        // skin puts it.
        ini.set("Key5", "Left", "&H" + QByteArray::number(five.rect.left(), 16));
        ini.set("Key5", "Width", "&O" + QByteArray::number(five.rect.width(), 8));
        w.startWith(w.write(QStringLiteral("Hex"), ini));
        QVERIFY(w.dialogs.messages.empty());
        // After a failed load this would be empty, so it shows that the values below come from the
        // skin.
        QCOMPARE(w.ctx.skin.SkinPath, w.skinFolder(QStringLiteral("Hex")));
        QCOMPARE(w.calc->panel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.calc->panelMemo()->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(w.calc->ListBox()->palette().color(QPalette::Base), QColor(192, 192, 192));
        QCOMPARE(w.calc->panel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w.calc->tmrKeySleep()->interval(), 150);
        QVERIFY(!w.key(KeyId::k3)->isVisibleTo(w.calc.get()));
        QCOMPARE(w.key(KeyId::k5)->geometry(), five.rect);
    }

    // Huge keys on huge sheets: the skin's pixels are counted before each cut, and the skin
    // fails with "Out of memory" before it holds more than its budget.
    void hugeKeysPassTheBudget() {
        SkinWindow w;
        // 2184 * 15 = 32760 twips, still within 32767; one pixel more would fail with another
        // error before the budget is reached.
        constexpr int kSide = 2184; // the largest key a window of 16-bit twips can place
        SkinIniText ini = skin_fixture::fixtureIni();
        // The names are changed to match the large pictures saved further down, in place of the
        // sheets the fixture comes with.
        for (const char* sheet : {"Default", "Hover", "Select", "Enable"})
            ini.set("Graphics", sheet, QByteArray(sheet) + ".png");
        // The first three keys alone are enough: ten cuts of 4.8 million pixels each.
        for (const FixtureKey& k : skin_fixture::fixtureKeys().first(3)) {
            // The keys are as large as the sheets, so any other corner would push the cut over the
            // edge and give error 380 instead.
            ini.set(k.section, "Left", "0");
            ini.set(k.section, "Top", "0");
            ini.set(k.section, "Width", QByteArray::number(kSide));
            ini.set(k.section, "Height", QByteArray::number(kSide));
        }
        // This makes the folder, so it has to come before the large sheets are saved into it.
        const QString folder = w.write(QStringLiteral("Huge"), ini);
        QImage big(kSide, kSide, QImage::Format_RGB32);
        big.fill(qRgb(10, 20, 30));
        for (const char* sheet : {"Default", "Hover", "Select", "Enable"})
            QVERIFY(big.save(folder + u'/' + QLatin1String(sheet) + QStringLiteral(".png"), "PNG"));
        QElapsedTimer clock;
        clock.start();
        w.startWith(folder);
        // A loader that made the cuts first and counted afterwards would spend time and memory
        // here.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(w.dialogs.messages.size(), size_t(1));
        QCOMPARE(w.dialogs.messages.front().text, message(7, "Out of memory"));
        verifyBuiltinLook(w);
    }

    // The pointer over a key shows its hover cut, a press its pressed cut.
    void hoverAndPressShowTheSheets() {
        SkinWindow w;
        w.startWith(w.write(QStringLiteral("Fixture"), skin_fixture::fixtureIni()));
        // This test needs the window on screen, since the pointer has to enter the key for the
        // hover picture to appear.
        w.calc->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.calc.get()));
        const FixtureKey five = skin_fixture::fixtureKeys()[13 + 5];
        PictureKey* key = w.key(five.key);
        QTest::mouseMove(key, QPoint(5, 5));
        // The move is handled in the event loop, so the picture is waited for. The press below is
        // delivered at once and can be compared directly.
        QTRY_COMPARE(rgb(key->picture()), skin_fixture::sheetImage(1).copy(five.rect));
        QTest::mousePress(key, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(rgb(key->picture()), skin_fixture::sheetImage(2).copy(five.rect));
        // Lets go of the key again, so that the window is not torn down in the middle of a press.
        QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // An attempt interval of 0 never starts the animation and never spins a zero timer.
    void zeroIntervals() {
        SkinWindow w;
        SkinIniText ini = skin_fixture::fixtureIni();
        // The first letter is again the Cyrillic one, as in the failure rows; with a Latin C the
        // fixture's 7000 would stay in force.
        ini.set("Animation", "\xD0\xA1heck", "0");
        ini.set("Animation", "Interval", "0");
        // The highest chance, so a missing animation cannot be put down to luck.
        ini.set("Animation", "Probability", "100");
        ini.set("Other", "KeySleep", "0");
        w.startWith(w.write(QStringLiteral("Zero"), ini));
        QVERIFY(w.dialogs.messages.empty());
        QVERIFY(!w.calc->tmrAnim()->isActive());
        w.calc->resize(w.calc->width() + 1, w.calc->height()); // the resize handling starts it
        // A timer with interval 0 fires on every turn of the event loop, so 20 ms would be ample
        // for it to show in the counter.
        QTest::qWait(20);
        QVERIFY(!w.calc->tmrAnim()->isActive());
        QCOMPARE(w.calc->cornerAnimation.counter(), 0);
        // Unlike the animation's check interval, 0 is simply passed on to this timer.
        QCOMPARE(w.calc->tmrKeySleep()->interval(), 0);
    }
};

// Widgets and pixmaps need a full QApplication, unlike the list tests, which run without one.
QTEST_MAIN(SkinLoaderTest)
#include "test_skin_loader.moc"
