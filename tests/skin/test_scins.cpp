// The skin chooser on the real calculator: opened by Ctrl+W with the skin in use
// selected, its preview, OK and Cancel, F5, the links and menus, what closing gives
// back, the skin Night that ships beside the program, and a choice kept to the next start.
#include "app/app_scins_hub.h"
#include "calculator/window_fixture.h"
#include "cash/ccash.h"
#include "core/ini_file.h"
#include "core/start_fixture.h"
#include "skin/builtin_art.h"
#include "skin/scins.h"
#include "skin/skin_picture.h"

#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// The macro has to expand to a string literal, since the compiler joins it with the text that
// follows it. The tests copy this folder into their own program folder, apart from the one that
// loads it where it is installed.
const QString kNight = QStringLiteral(TALLIMO_BIN_DIR "/Skins/Night");

// Makes a small skin folder. The text in "general" follows the [General] section and may open
// further sections itself, as the tests with a missing preview file do. With a preview picture the
// function adds its own [Graphics] section, so a caller should pass one or the other.
void writeSkin(const QString& folder, const QByteArray& general, const QImage& preview = {}) {
    QDir().mkpath(folder);
    QByteArray ini = "[General]\r\nProgram=Tallimo\r\n" + general;
    if (!preview.isNull()) {
        preview.save(folder + QStringLiteral("/preview.png"), "PNG");
        ini += "[Graphics]\r\nDefault=preview.png\r\n";
    }
    QFile f(folder + QStringLiteral("/skin.ini"));
    // A failed QVERIFY returns from this helper alone. The test is marked as failed but goes on
    // with a folder that has no description.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ini);
}

// Copies the files of a folder and its subfolders, and returns false at the first one that cannot
// be copied. QFile::copy does not overwrite, so a file already present in the target counts as a
// failure. A source without files gives true and creates nothing, which is why callers check later
// that the skin is listed.
bool copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The rest of the path keeps its leading slash, so it can be put straight after the
        // target: from "/x/Night", the file "/x/Night/skin.ini" leaves "/skin.ini". "from" must
        // not end in a slash for this to hold.
        const QString target = to + file.mid(from.size());
        // QFile::copy does not create folders, so the parent has to exist before each copy.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file, target)) return false;
    }
    return true;
}

// A plain picture coloured by its size, so that previews of different sizes also differ in their
// pixels: 100 x 50 gives red 100, green 50, blue 90. The remainder keeps sizes of 256 and more
// within the range of a colour channel.
QImage picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(w % 256, h % 256, 90));
    return image;
}

// Brings both sides of a comparison to one format, so that QCOMPARE compares colours. Images are
// compared by content here because pictures cut from a skin's sheet do not share a cache key with
// the expected cut.
QImage rgb(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture a key should show, cut from a sheet of the skin independently of the loader's own
// cutting. A sheet is laid out like the window, so the key's place in the key table is also its
// place on the sheet. Places are in twips, 15 to a pixel: a left of 150 is column 10.
QImage sheetCut(const QString& folder, const char* sheet, KeyId key) {
    const QImage image = skin::loadSkinPicture(folder + u'/' + QLatin1String(sheet));
    const TwipsPlace& t = keyRow(key).place;
    return image.copy(t.left / 15, t.top / 15, t.width / 15, t.height / 15)
        .convertToFormat(QImage::Format_RGB32);
}

// The calculator window together with a chooser over it. The skins folder lies in the test's own
// program folder, and since the base class is built first, env is ready when the path is put
// together. The folder itself is created by the tests that need one.
struct Chooser : WindowFixture {
    QString skins = env.programDir() + QStringLiteral("/Skins");

    // Goes through the real shortcut. The result is null when no chooser was opened, and the tests
    // rely on that to notice it.
    Scins* open() {
        QTest::keyClick(calc.get(), Qt::Key_W, Qt::ControlModifier);
        return ctx.forms.scins;
    }
    // Read from the context at each call, because the pointer there becomes null once a closed
    // chooser is gone. A pointer kept from open() must not be used after settle().
    Scins* scins() const { return ctx.forms.scins; }
    // Selects as a user would, with a click in the middle of the entry. The click goes to the
    // viewport, which is the widget that receives a list's mouse events and whose coordinates
    // visualItemRect() uses. A failed check here ends this helper but not the test that called it.
    void select(int row) {
        QListWidget* list = scins()->ListBoxScins;
        QVERIFY(row < list->count());
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(list->currentRow(), row);
    }
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < scins()->ListBoxScins->count(); ++i)
            out << scins()->ListBoxScins->item(i)->text();
        return out;
    }
    // Closing deletes the window later; let that happen.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Opened, as the window menu opens it, and active, so that the focus moves within it.
    Scins* openActive() {
        // Uses the menu action in place of Ctrl+W, so the second way of opening the chooser is
        // covered too.
        calc->control<QAction>("mnuScins")->trigger();
        Scins* s = scins();
        if (s) {
            s->activateWindow();
            // Key focus exists just in the active window, and the window system grants that some
            // time after the request. Null tells the caller that it did not happen in time.
            if (!QTest::qWaitForWindowActive(s)) return nullptr;
        }
        return s;
    }
    // Every key shows the picture of its state at rest from its own list, which the look
    // just applied filled.
    bool keysShowTheirLook() const {
        for (const KeyRow& row : kKeyTable) {
            const PictureKey* key = calc->key(row.key);
            const int state = key->shownState();
            // State 1 or 3 is accepted as the state at rest. It is tested first so that picture()
            // is asked for nothing else; a key's list has three or four pictures, so both numbers
            // exist. The cache keys then tell whether the key shows the pixmap of its present
            // list, even if an older look had the same pixels.
            if ((state != 1 && state != 3) ||
                key->picture().cacheKey() != calc->keyPictures(row.key).picture(state).cacheKey()) {
                qWarning("%s shows a picture of another look", row.name);
                return false;
            }
        }
        return true;
    }
};

} // namespace

class ScinsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void opens_with_the_skin_in_use_selected() {
        Chooser f;
        writeSkin(f.skins + QStringLiteral("/a"), "Title=First\r\nAuthor=Ann\r\n", picture(100, 50));
        writeSkin(f.skins + QStringLiteral("/b"), "Title=Second\r\n");
        // Set before the chooser opens, since it picks its starting entry from this path. Row 0 is
        // the built-in look, so the skin in folder "a" is expected on row 1.
        f.ctx.skin.SkinPath = f.skins + QStringLiteral("/a");
        // Started by hand, so that finding these three timers stopped below is the chooser's doing
        // and not just their state from the start.
        f.calc->tmrHotKey()->start();
        f.calc->tmrAnim()->start();
        f.calc->tmrOffAllEffect()->start();
        Scins* s = f.open();
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->windowTitle(), QStringLiteral("Skins"));
        // The chooser does not block the calculator as a modal window would; the calculator is
        // hidden instead while it is open.
        QVERIFY(!s->isModal());
        QVERIFY(!f.calc->isVisible());
        QVERIFY(!f.calc->tmrHotKey()->isActive());
        QVERIFY(!f.calc->tmrAnim()->isActive());
        QVERIFY(!f.calc->tmrOffAllEffect()->isActive());
        QCOMPARE(f.entries(), (QStringList{"<<DEFAULT>>", "First", "Second"}));
        QCOMPARE(s->ListBoxScins->currentRow(), 1);
        QCOMPARE(s->lblAuthor->text(), QStringLiteral("Author: Ann"));
        // Twips again: 4770 is 318 pixels and 4035 is 269. The 100 x 50 preview is smaller both
        // ways, so it is shown unscaled.
        QCOMPARE(s->previewMaxWidth(), 4770);
        QCOMPARE(s->previewMaxHeight(), 4035);
        // 1500 x 750 twips: its own size, centred on the area.
        QVERIFY(s->picScins->isVisible());
        QCOMPARE(s->picScins->size(), QSize(100, 50));
        QCOMPARE(s->picScins->geometry().center().x(), s->frm->geometry().center().x());
        // A path that differs in letter case only is not the listed skin.
        s->close();
        // The closed chooser has to be deleted before Ctrl+W is sent again, so that the next
        // open() makes a new window that reads the changed path.
        Chooser::settle();
        f.ctx.skin.SkinPath = f.skins + QStringLiteral("/A");
        // A path that matches no listed skin selects the built-in entry.
        QCOMPARE(f.open()->ListBoxScins->currentRow(), 0);
        f.scins()->close();
    }

    // The program ending with the chooser open takes it away without showing the calculator.
    void open_when_the_windows_go() {
        Chooser f;
        QVERIFY(f.open());
        // The chooser has to be gone as soon as this returns, without settle(). An ordinary close
        // brings the calculator back, as the tests of Cancel show; this way of ending must leave
        // it hidden.
        f.ctx.forms.destroyWindows();
        QVERIFY(!f.scins());
        QVERIFY(!f.calc->isVisible());
    }

    void built_in_entry_alone() {
        Chooser f;
        Scins* s = f.open();
        QCOMPARE(f.entries(), QStringList{"<<DEFAULT>>"});
        QCOMPARE(s->ListBoxScins->currentRow(), 0);
        QCOMPARE(s->lblAuthor->text(), QStringLiteral("Author: Tallimo developers"));
        // The built-in background, 238 x 438 pixels, fitted to the area's height.
        QVERIFY(s->picScins->isVisible());
        QCOMPARE(s->picScins->height(), s->frm->height());
        // The area is 269 pixels high, and 238 * 269 / 438 is 146.16, so the picture that keeps
        // its proportions is 146 pixels wide.
        QCOMPARE(s->picScins->width(), 146);
        QCOMPARE(s->picScins->y(), s->frm->y());
        s->close();
    }

    void preview_without_a_picture_is_empty() {
        Chooser f;
        writeSkin(f.skins + QStringLiteral("/1"), "Author=One\r\n", picture(60, 60));
        writeSkin(f.skins + QStringLiteral("/2"), "Author=Two\r\n");
        // Names a preview file that does not exist. The next skin names an existing kind of path
        // outside its own folder, which must not give a preview either.
        writeSkin(f.skins + QStringLiteral("/3"), "Author=Three\r\n[Graphics]\r\nDefault=gone.png\r\n");
        writeSkin(f.skins + QStringLiteral("/4"), "Author=Four\r\n[Graphics]\r\nDefault=/etc/hostname\r\n");
        Scins* s = f.open();
        // A skin without a title is listed under the name of its folder with a space in front.
        QCOMPARE(f.entries(), (QStringList{"<<DEFAULT>>", " 1", " 2", " 3", " 4"}));
        f.select(1);
        QCOMPARE(s->picScins->size(), QSize(60, 60));
        for (int row : {2, 3, 4}) {
            // Going back to the entry with a picture each time makes sure that one is on show
            // before the next entry is selected. Otherwise an empty preview could simply be left
            // over from the pass before.
            f.select(1);
            f.select(row);
            // The authors are those of the skin folders, without the built-in look, so they are
            // one behind the rows: row 2 is skinAuthors()[1], "Two".
            QCOMPARE(s->lblAuthor->text(), QStringLiteral("Author: ") + s->skinAuthors()[row - 1]);
            QVERIFY2(s->picScins->pixmap().isNull(), qPrintable(QString::number(row)));
        }
        s->close();
    }

    void f5_after_the_skin_in_use_is_deleted() {
        Chooser f;
        writeSkin(f.skins + QStringLiteral("/a"), "Title=Gone soon\r\n", picture(40, 40));
        writeSkin(f.skins + QStringLiteral("/b"), "Title=Stays\r\n");
        f.ctx.skin.SkinPath = f.skins + QStringLiteral("/a");
        Scins* s = f.open();
        // The selected entry is now another than the skin in use. This tells apart the two things
        // a refresh could go by.
        f.select(2);
        QVERIFY(QDir(f.skins + QStringLiteral("/a")).removeRecursively());
        // F5 has to read the folders again with Shift held down as well.
        QTest::keyClick(s->ListBoxScins, Qt::Key_F5, Qt::ShiftModifier);
        QCOMPARE(f.entries(), (QStringList{"<<DEFAULT>>", "Stays"}));
        // "Stays" was selected before and is still listed, on row 1. The refresh nevertheless goes
        // by the skin in use, and as that folder is gone, it ends at the built-in entry.
        QCOMPARE(s->ListBoxScins->currentRow(), 0);
        QCOMPARE(s->lblAuthor->text(), QStringLiteral("Author: Tallimo developers"));
        // The preview has to follow too: the deleted skin's 40 x 40 picture would not fill the
        // height of the area.
        QCOMPARE(s->picScins->height(), s->frm->height());
        s->close();
    }

    void ok_applies_night() {
        Chooser f;
        const QString night = f.skins + QStringLiteral("/Night");
        QVERIFY(copyFolder(kNight, night));
        Scins* s = f.open();
        QCOMPARE(f.entries(), (QStringList{"<<DEFAULT>>", "Night"}));
        f.select(1);
        QCOMPARE(s->lblAuthor->text(), QStringLiteral("Author: Tallimo developers"));
        QCOMPARE(s->picScins->height(), s->frm->height()); // 244 x 463: fitted to the height
        // The starting point: picture 16 of imgDefK is the built-in look's k5 at rest. With this
        // known, the comparison after OK shows that the key really changed.
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()), rgb(BuiltinArt::instance().imgDefK.picture(16)));
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        Chooser::settle();
        QVERIFY(!f.scins());
        // An empty list of messages means that the loader reported no error, so the look on the
        // window is the skin and not a fallback.
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.ctx.skin.SkinPath, night);
        QVERIFY(f.calc->isVisible());
        // A busy cursor set while the look is loaded has to be taken back, or it would stay over
        // the whole application.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(f.ctx.keys.KeyEffectId, key_refresh::AfterSkinChooser);
        // The key's picture has to equal its place on the skin's sheet for the resting state.
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()), sheetCut(night, "default.png", KeyId::k5));

        // Back to the built-in look with Enter.
        s = f.open();
        // The second chooser starts at the skin that was just applied, which proves that the new
        // path was taken up.
        QCOMPARE(s->ListBoxScins->currentRow(), 1);
        f.select(0);
        // Enter is sent to the list, not to a button, and still has to act as OK.
        QTest::keyClick(s->ListBoxScins, Qt::Key_Return);
        Chooser::settle();
        QVERIFY(!f.scins());
        // The built-in look is stored as an empty path.
        QCOMPARE(f.ctx.skin.SkinPath, QString());
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()), rgb(BuiltinArt::instance().imgDefK.picture(16)));
    }

    // A focused button takes Enter; elsewhere Enter is OK's.
    void enter_goes_to_the_focused_button_data() {
        // "focus" is the object name of the widget that gets the key press, and "applied" says
        // whether the skin selected beforehand should be in use afterwards. Both Enter keys are
        // tried on Cancel, because Qt gives them different key codes.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("applied");
        QTest::newRow("Cancel, Return") << "cmdCancel" << int(Qt::Key_Return) << false;
        QTest::newRow("Cancel, keypad Enter") << "cmdCancel" << int(Qt::Key_Enter) << false;
        QTest::newRow("OK, Return") << "cmdOK" << int(Qt::Key_Return) << true;
        QTest::newRow("list, Return") << "ListBoxScins" << int(Qt::Key_Return) << true;
    }
    void enter_goes_to_the_focused_button() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, applied);
        Chooser f;
        const QString night = f.skins + QStringLiteral("/Night");
        QVERIFY(copyFolder(kNight, night));
        // The window has to be active here: without an active window focusWidget() is null and the
        // loop below could not read its name.
        Scins* s = f.openActive();
        QVERIFY(s);
        f.select(1);
        // Tab moves the focus from the list to OK, then to Cancel.
        for (int tabs = 0; QApplication::focusWidget()->objectName() != focus; ++tabs) {
            QVERIFY(tabs < 3);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Qt reports the Enter key of the number pad with the keypad modifier, so the event is
        // sent as a real key press would arrive.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        Chooser::settle();
        QVERIFY(!f.scins());
        QVERIFY(f.calc->isVisible());
        // With Cancel focused, both the path and the picture on k5 have to stay those of the
        // built-in look, although Night was selected.
        QCOMPARE(f.ctx.skin.SkinPath, applied ? night : QString());
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()),
                 applied ? sheetCut(night, "default.png", KeyId::k5)
                         : rgb(BuiltinArt::instance().imgDefK.picture(16)));
    }

    // Only the left button selects: any other opens the menu and leaves the selection,
    // the preview and the author line as they were, so "Open skin" opens the selected entry.
    void other_buttons_leave_the_selection_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("twice");
        QTest::newRow("right") << int(Qt::RightButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << false;
        QTest::newRow("right double click") << int(Qt::RightButton) << true;
    }
    void other_buttons_leave_the_selection() {
        QFETCH(int, button);
        QFETCH(bool, twice);
        Chooser f;
        const QString night = f.skins + QStringLiteral("/Night");
        QVERIFY(copyFolder(kNight, night));
        // The entry that gets the clicks. Its author and preview differ from Night's, so a
        // selection that moved would show in the checks below.
        writeSkin(f.skins + QStringLiteral("/Zzz"), "Title=Unfinished\r\nAuthor=Zed\r\n", picture(30, 30));
        Scins* s = f.open();
        QCOMPARE(f.entries(), (QStringList{"<<DEFAULT>>", "Night", "Unfinished"}));
        f.select(1);
        const QString author = s->lblAuthor->text();
        const qint64 preview = s->picScins->pixmap().cacheKey();
        QListWidget* list = s->ListBoxScins;
        const QPoint second = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::MouseButton(button), {}, second);
        // A double click has its own event type and could select an entry even if a single press
        // does not, so it is sent separately.
        if (twice) { // the second press comes as a double click
            QTest::mouseDClick(list->viewport(), Qt::MouseButton(button), {}, second);
            QTest::mouseRelease(list->viewport(), Qt::MouseButton(button), {}, second);
        }
        QVERIFY(s->popupmenuRefresh->isVisible());
        // The current row and the selected items are separate things in a Qt list, and either
        // could move without the other.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
        QCOMPARE(s->lblAuthor->text(), author);
        QCOMPARE(s->picScins->pixmap().cacheKey(), preview);
        s->popupmenuRefresh->hide();
        // The proof that the menu acts on the selected entry and not on the one under the pointer:
        // Night is applied, although the click was on "Unfinished".
        s->mnuOpen->trigger();
        Chooser::settle();
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.ctx.skin.SkinPath, night);
    }

    // A look applied right after another, the chooser opened again through the window
    // menu: every key shows the new look's picture, without anything else refreshing them.
    void second_look_in_a_row_shows_on_every_key_data() {
        // The numbers are rows of the list: 0 is the built-in look and 1 is Night, the sole skin
        // in the folder. "Night twice" loads the same pictures anew, so a key still holding a
        // pixmap of the first load looks right but fails the comparison of cache keys.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("Night, then the built-in look") << 1 << 0;
        QTest::newRow("the built-in look, then Night") << 0 << 1;
        QTest::newRow("Night twice") << 1 << 1;
    }
    void second_look_in_a_row_shows_on_every_key() {
        QFETCH(int, first);
        QFETCH(int, second);
        Chooser f;
        QVERIFY(copyFolder(kNight, f.skins + QStringLiteral("/Night")));
        // Each pass opens a new chooser, as the one before is deleted when settle() runs.
        for (int entry : {first, second}) {
            f.calc->control<QAction>("mnuScins")->trigger();
            Scins* s = f.scins();
            QVERIFY(s);
            s->ListBoxScins->setCurrentRow(entry);
            s->cmdOK->click();
            Chooser::settle();
            QVERIFY(!f.scins());
            // The path has to be empty exactly when the built-in entry was applied.
            QCOMPARE(f.ctx.skin.SkinPath.isEmpty(), entry == 0);
            // Checked at once, in both passes, so that a later repaint or timer cannot cover up a
            // key that was missed.
            QVERIFY(f.keysShowTheirLook());
        }
        QVERIFY(f.dialogs.messages.empty());
    }

    void double_click_applies_a_failing_skin_as_the_built_in_look() {
        Chooser f;
        // Enough to be listed and previewed, but without any picture sheet, so the error appears
        // when the look is applied and not earlier.
        writeSkin(f.skins + QStringLiteral("/broken"), "Title=Broken\r\n", picture(30, 30));
        Scins* s = f.open();
        QListWidget* list = s->ListBoxScins;
        f.select(1); // a double click's first press and release
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->item(1)).center());
        Chooser::settle();
        QVERIFY(!f.scins());
        // One failure gives one message, not one for each missing picture.
        QCOMPARE(f.dialogs.messages.size(), size_t(1)); // the loader's skin error
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Tallimo - Skin Error"));
        // The failing skin's path is not kept. The chooser still closes, the calculator returns
        // and k5 shows the built-in picture, so a broken skin leaves a usable window.
        QCOMPARE(f.ctx.skin.SkinPath, QString());
        QVERIFY(f.calc->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()), rgb(BuiltinArt::instance().imgDefK.picture(16)));
    }

    void cancel_changes_nothing_data() {
        // "how" picks one of the four ways out in the test below; the row names say which.
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("menu Close") << 2;
        QTest::newRow("close box") << 3;
    }
    void cancel_changes_nothing() {
        QFETCH(int, how);
        Chooser f;
        QVERIFY(copyFolder(kNight, f.skins + QStringLiteral("/Night")));
        // Taken before the chooser opens, so the comparison at the end covers what opening,
        // selecting and leaving do together.
        const QImage before = rgb(f.calc->key(KeyId::k5)->picture());
        Scins* s = f.open();
        // Another entry is selected first. Leaving with the starting entry still selected could
        // not tell a cancel from an OK.
        f.select(1);
        if (how == 0) QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
        if (how == 1) QTest::keyClick(s->ListBoxScins, Qt::Key_Escape);
        if (how == 2) s->mnuClose->trigger();
        if (how == 3) s->close();
        Chooser::settle();
        QVERIFY(!f.scins());
        QCOMPARE(f.ctx.skin.SkinPath, QString());
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()), before);
        QVERIFY(f.calc->isVisible());
    }

    void closing_restores_windows_timers_and_light_data() {
        // A lock of 0 means no hot key, 1 goes with key 144 and 2 with key 145. The lamp column
        // gives the light expected after closing: 2 leaves it off, while 0 and 1 both leave it on.
        // Without a hot key the lamp must not be touched at all.
        QTest::addColumn<bool>("cashShown");
        QTest::addColumn<int>("hotKeyLock");
        QTest::addColumn<int>("hotKeyLamp");
        QTest::addColumn<int>("lightKey");
        QTest::addColumn<int>("light"); // -1: left alone
        QTest::newRow("no cash, no hot key") << false << 0 << 0 << 144 << -1;
        QTest::newRow("cash, Num Lock, lamp off") << true << 1 << 2 << 144 << 0;
        QTest::newRow("cash, Scroll Lock, lamp default") << true << 2 << 0 << 145 << 1;
        QTest::newRow("no cash, Num Lock, lamp on") << false << 1 << 1 << 144 << 1;
    }
    void closing_restores_windows_timers_and_light() {
        QFETCH(bool, cashShown);
        QFETCH(int, hotKeyLock);
        QFETCH(int, hotKeyLamp);
        QFETCH(int, lightKey);
        QFETCH(int, light);
        Chooser f;
        f.ctx.settings.HotKeyLock = hotKeyLock;
        f.ctx.settings.HotKeyLamp = hotKeyLamp;
        if (cashShown) f.calc->toggleCashWindow();
        QCOMPARE(f.ctx.flags.CashShown, cashShown);
        // Puts the light in the opposite of the expected state: off where 1 is expected, on where
        // 0 is. The final value can then come only from a write after this point.
        f.keyboard.setLight(lightKey, light != 1);
        // Read after the light was set up, so that this write is not counted. The row without a
        // hot key expects the number to stay as it is.
        const int writes = f.keyboard.writes;
        Scins* s = f.open();
        // The cash window is hidden together with the calculator and has to come back with it.
        if (cashShown) QVERIFY(!f.ctx.forms.cash->isVisible());
        QTest::mouseClick(s->cmdCancel, Qt::LeftButton);
        Chooser::settle();
        QVERIFY(f.calc->isVisible());
        if (cashShown) QVERIFY(f.ctx.forms.cash->isVisible());
        // The hot-key timer runs again just when a hot key is set; the other two are expected to
        // run in all four rows.
        QCOMPARE(f.calc->tmrHotKey()->isActive(), hotKeyLock != 0);
        QVERIFY(f.calc->tmrAnim()->isActive());
        QVERIFY(f.calc->tmrOffAllEffect()->isActive());
        if (light < 0)
            QCOMPARE(f.keyboard.writes, writes);
        else
            QCOMPARE(f.keyboard.light(lightKey), light == 1);
    }

    void links_and_menu() {
        Chooser f;
        Scins* s = f.open();
        // The expected address is built the way a local file is turned into a URL, so spaces and
        // the like in the folder's name are encoded alike on both sides.
        const QString readme =
            QUrl::fromLocalFile(f.ctx.programDir + QStringLiteral("/README.md")).toString();
        QCOMPARE(s->homePage(), readme);
        QTest::mouseClick(s->lblWeb, Qt::LeftButton);
        QTest::keyClick(s->ListBoxScins, Qt::Key_G, Qt::AltModifier);
        QTest::keyClick(s->ListBoxScins, Qt::Key_G, Qt::AltModifier | Qt::ShiftModifier);
        s->mnuGetMoreSkins->trigger();
        QCOMPARE(f.shell.opened, (std::vector<QString>{readme, readme, readme}));
        // No address was configured: no mail link.
        QVERIFY(Scins::mailAddress().isEmpty());
        // isVisibleTo() asks whether the label would show if its window does, so the result does
        // not depend on the state of the window itself.
        QVERIFY(!s->lblEMail->isVisibleTo(s) && !s->lblSendSkin->isVisibleTo(s));
        QVERIFY(!s->mnuSendYourSkin->isVisible());
        // The shortcut belongs to the hidden mail link and must do nothing, so the number of
        // opened addresses stays at three.
        QTest::keyClick(s->ListBoxScins, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(f.shell.opened.size(), size_t(3));
        // Any button but the left opens the popup menu over the list; only the right one over the picture.
        QListWidget* list = s->ListBoxScins;
        QTest::mouseClick(list->viewport(), Qt::MiddleButton, {},
                          list->visualItemRect(list->item(0)).center());
        QVERIFY(s->popupmenuRefresh->isVisible());
        // Hidden again before the next click, as a popup still open would make the following check
        // meaningless.
        s->popupmenuRefresh->hide();
        QTest::mouseClick(s->picScins, Qt::LeftButton);
        QVERIFY(!s->popupmenuRefresh->isVisible());
        QTest::mouseClick(s->picScins, Qt::RightButton);
        QVERIFY(s->popupmenuRefresh->isVisible());
        s->popupmenuRefresh->hide();
        s->close();
    }

    void link_underlines() {
        Chooser f;
        Scins* s = f.open();
        // Small functions and not stored values, because the font has to be read again after each
        // hover.
        const auto web = [s] { return s->lblWeb->font().underline(); };
        const auto mail = [s] { return s->lblEMail->font().underline(); };
        s->linkHover(s->lblWeb);
        QVERIFY(web() && !mail());
        s->linkHover(s->frm2);
        QVERIFY(web()); // the bare button frame leaves the home-page link underlined
        s->linkHover(s->lblEMail);
        QVERIFY(!web() && mail());
        // The same bare frame that keeps the home-page link underlined does remove the underline
        // of the mail link.
        s->linkHover(s->frm2);
        QVERIFY(!mail());
        s->linkHover(s->lblWeb);
        // Moving on to the list clears both links. It also leaves no underline behind, which the
        // real mouse event below needs as its starting point.
        s->linkHover(s->ListBoxScins);
        QVERIFY(!web() && !mail());
        // The steps above call linkHover() directly. This event goes through Qt to the label and
        // so checks that moving the pointer over it leads to the same result.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), s->lblWeb->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s->lblWeb, &move);
        QVERIFY(web());
        s->close();
    }

    // The skin that ships beside the program loads where it was installed.
    void night_loads_without_a_skin_error() {
        WindowFixture f;
        QVERIFY(QFileInfo::exists(kNight + QStringLiteral("/skin.ini")));
        // Applies the look without the chooser, straight from the installed folder and not from a
        // copy, so files missing from the installation would show up here.
        AppScinsHub(f.ctx).applyLook(kNight);
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.ctx.skin.SkinPath, kNight);
        // The width is kept in twips: 244 pixels are 3660.
        QCOMPARE(f.ctx.skin.BigViewWidth, 244 * 15);
        for (const KeyRow& row : kKeyTable) {
            // The loop checks for each key what a skin has to supply: the key shows, its list has
            // one picture for each state, and it sits at the place in the key table, turned from
            // twips into pixels.
            QVERIFY2(f.calc->key(row.key)->isVisible(), row.section);
            QVERIFY2(f.calc->keyPictures(row.key).count() == row.states, row.section);
            const TwipsPlace& t = row.place;
            QVERIFY2(f.calc->key(row.key)->geometry() ==
                         QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15),
                     row.section);
        }
        // The fourth picture of PicTop comes from the sheet enable.png, while the resting pictures
        // compared elsewhere come from default.png.
        QCOMPARE(rgb(f.calc->keyPictures(KeyId::PicTop).picture(4)),
                 sheetCut(kNight, "enable.png", KeyId::PicTop));
        QCOMPARE(f.calc->ImageList3().count(), 11);
    }

    // Listed, so it must load too: a description file named in other letter case.
    void skin_ini_in_capitals_loads() {
        Chooser f;
        const QString folder = f.skins + QStringLiteral("/Upper");
        QVERIFY(copyFolder(kNight, folder));
        QVERIFY(QFile::rename(folder + QStringLiteral("/skin.ini"), folder + QStringLiteral("/SKIN.INI")));
        Scins* s = f.open();
        // The folder is called "Upper", so the name "Night" in the list can only be the title read
        // from the renamed description.
        QCOMPARE(f.entries(), (QStringList{"<<DEFAULT>>", "Night"}));
        f.select(1);
        QVERIFY(!s->picScins->pixmap().isNull());
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        Chooser::settle();
        QVERIFY(f.dialogs.messages.empty());
        // The folder is stored as it was listed, and the sheets beside the renamed description are
        // found as usual.
        QCOMPARE(f.ctx.skin.SkinPath, folder);
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()), sheetCut(folder, "default.png", KeyId::k5));
    }

    // A skin folder that is a link to a folder elsewhere is listed, previewed and applied.
    void linked_skin_folder_previews_and_applies() {
        Chooser f;
        // Outside the skins folder, so that the link is the one way by which the chooser can find
        // it.
        const QString real = f.env.root() + QStringLiteral("/Elsewhere/Night");
        QVERIFY(copyFolder(kNight, real));
        // Creating a link does not create the folder that is to hold it.
        QVERIFY(QDir().mkpath(f.skins));
        const QString linked = f.skins + QStringLiteral("/Night");
        QVERIFY(QFile::link(real, linked));
        Scins* s = f.open();
        QCOMPARE(f.entries(), (QStringList{"<<DEFAULT>>", "Night"}));
        f.select(1);
        QVERIFY(!s->picScins->pixmap().isNull());
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
        Chooser::settle();
        QVERIFY(f.dialogs.messages.empty());
        // The stored path is that of the link and not of the folder behind it. The expected
        // picture is cut from the real folder, which shows that the link was followed.
        QCOMPARE(f.ctx.skin.SkinPath, linked);
        QCOMPARE(rgb(f.calc->key(KeyId::k5)->picture()), sheetCut(real, "default.png", KeyId::k5));
    }

    // The choice is what the shut-down keeps, so the next start wears it.
    void choice_survives_a_restart() {
        // Declared outside the inner block, so that both runs use the same program folder and the
        // second finds what the first has written.
        testing_support::TestEnv env;
        registerNumvox();
        const QString night = env.programDir() + QStringLiteral("/Skins/Night");
        QVERIFY(copyFolder(kNight, night));
        {
            // The block ends the first run completely before the second begins, as a real restart
            // would. Nothing but the files in the folder is carried over.
            Run run(env);
            QCOMPARE(run.start(), StartResult::Running);
            QTest::keyClick(&run.calc(), Qt::Key_W, Qt::ControlModifier);
            Scins* s = run.ctx.forms.scins;
            QVERIFY(s);
            s->ListBoxScins->setCurrentRow(1);
            QTest::mouseClick(s->cmdOK, Qt::LeftButton);
            Chooser::settle();
            QVERIFY(run.calc().isVisible());
            // The shut-down belongs to the test: the settings file is read after it, when the
            // chosen path has to be in it.
            run.close();
        }
        // Reads the file directly, apart from the program's own loading. The default is an empty
        // text, so a missing entry fails the comparison.
        QCOMPARE(iniRead(env.programDir() + QStringLiteral("/TL.INI"), QStringLiteral("Skin"),
                         QStringLiteral("Path"), QString()),
                 night);
        // The second run opens no chooser. Its path and its pictures can come only from the
        // settings that were kept.
        Run run(env);
        QCOMPARE(run.start(), StartResult::Running);
        // The skin must load without an error message, since a failing one would be replaced by
        // the built-in look.
        QVERIFY(run.dialogs.messages.empty());
        QCOMPARE(run.ctx.skin.SkinPath, night);
        QCOMPARE(rgb(run.calc().key(KeyId::k5)->picture()), sheetCut(night, "default.png", KeyId::k5));
        run.close();
    }
};

QTEST_MAIN(ScinsTest)
#include "test_scins.moc"
