#include "skin/default_skin.h"

#include "calculator/calc.h"
#include "calculator/calc_context.h"
#include "calculator/key_table.h"
#include "platform/ui/colour_number.h"
#include "platform/ui/twips.h"
#include "skin/builtin_art.h"
#include "skin/guarded_step.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

using platform::colourNumber;
using platform::PictureList;
using platform::twipsToPixels;
using skin::guarded;

namespace {

// The property setters of a control placed in twips, one statement each.
void setHeight(QWidget* w, int tw) {
    w->resize(w->width(), twipsToPixels(tw));
}
void setLeft(QWidget* w, int tw) {
    w->move(twipsToPixels(tw), w->y());
}
void setTop(QWidget* w, int tw) {
    w->move(w->x(), twipsToPixels(tw));
}
void setWidth(QWidget* w, int tw) {
    w->resize(twipsToPixels(tw), w->height());
}

void setColour(QWidget* w, QPalette::ColorRole role, int bgr) {
    QPalette p = w->palette();
    p.setColor(role, colourNumber(bgr));
    w->setPalette(p);
}

template <class Change> void changeFont(QWidget* w, Change change) {
    QFont f = w->font();
    change(f);
    w->setFont(f);
}

struct TextArea {
    const char* fontName;
    int fontSize;
    bool bold;
    int foreColor;
    int height, left, top, width;
};

// Name, size and the four styles, the colour and the place, in the order the look sets them.
void setFontAndPlace(QWidget* w, const TextArea& a, bool colourFirst) {
    if (colourFirst) guarded([&] { setColour(w, QPalette::WindowText, a.foreColor); });
    guarded([&] { changeFont(w, [&](QFont& f) { f.setFamily(QString::fromLatin1(a.fontName)); }); });
    if (colourFirst) {
        // the words line sets bold and italic before the size
        guarded([&] { changeFont(w, [&](QFont& f) { f.setBold(a.bold); }); });
        guarded([&] { changeFont(w, [&](QFont& f) { f.setItalic(false); }); });
        guarded([&] { changeFont(w, [&](QFont& f) { f.setPointSize(a.fontSize); }); });
    } else {
        guarded([&] { changeFont(w, [&](QFont& f) { f.setPointSize(a.fontSize); }); });
        guarded([&] { changeFont(w, [&](QFont& f) { f.setBold(a.bold); }); });
        guarded([&] { changeFont(w, [&](QFont& f) { f.setItalic(false); }); });
    }
    guarded([&] { changeFont(w, [&](QFont& f) { f.setStrikeOut(false); }); });
    guarded([&] { changeFont(w, [&](QFont& f) { f.setUnderline(false); }); });
    if (!colourFirst) guarded([&] { setColour(w, QPalette::WindowText, a.foreColor); });
}

void setPlace(QWidget* w, const TextArea& a) {
    guarded([&] { setHeight(w, a.height); });
    guarded([&] { setLeft(w, a.left); });
    guarded([&] { setTop(w, a.top); });
    guarded([&] { setWidth(w, a.width); });
}

// One key row: visible, its pictures appended one by one, then Height, Left, Top, Width.
template <class Run> void dressKey(Calc& calc, const KeyRow& row, Run run) {
    PictureKey* key = calc.key(row.key);
    PictureList& list = calc.keyPictures(row.key);
    const PictureList& source = BuiltinArt::instance().list(row.art);
    run([&] { key->setVisible(true); });
    for (int i = 0; i < row.states; ++i)
        run([&] { list.add(source.picture(row.first + i)); });
    run([&] { setHeight(key, row.place.height); });
    run([&] { setLeft(key, row.place.left); });
    run([&] { setTop(key, row.place.top); });
    run([&] { setWidth(key, row.place.width); });
}

// The rows of one routine in the order they run: by their run of built-in pictures.
std::vector<const KeyRow*> routineRows(int routine) {
    std::vector<const KeyRow*> rows;
    for (const KeyRow& row : kKeyTable)
        if (row.routine == routine) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](const KeyRow* a, const KeyRow* b) {
        return std::pair(a->art, a->first) < std::pair(b->art, b->first);
    });
    return rows;
}

} // namespace

void defaultSkin1(Calc& calc) {
    SkinLook& look = calc.context().skin;
    const AppSettings& settings = calc.context().settings;
    const BuiltinArt& art = BuiltinArt::instance();

    guarded([&] { look.CornerRoundY = 15; });
    guarded([&] { look.CornerRoundX = 15; });
    guarded([&] { look.SmallViewHeight = 4325; });
    guarded([&] { look.SmallViewWidth = 3660; });
    guarded([&] { look.BigViewHeight = 6945; });
    guarded([&] { look.BigViewWidth = 3660; });
    // The focus sink lies beyond the window's edges in either view.
    if (calc.opb()) {
        guarded([&] { setTop(calc.opb(), 2 * look.BigViewHeight); });
        guarded([&] { setLeft(calc.opb(), 2 * look.BigViewWidth); });
    }
    if (settings.BigView == 1) {
        guarded([&] { calc.resize(calc.width(), twipsToPixels(look.BigViewHeight)); });
        guarded([&] { calc.resize(twipsToPixels(look.BigViewWidth), calc.height()); });
    } else {
        guarded([&] { calc.resize(calc.width(), twipsToPixels(look.SmallViewHeight)); });
        guarded([&] { calc.resize(twipsToPixels(look.SmallViewWidth), calc.height()); });
    }
    guarded([&] { setHeight(calc.picMain(), 6570); });
    guarded([&] { setWidth(calc.picMain(), 3570); });
    guarded([&] { look.SkinPath.clear(); });
    guarded([&] { look.VerticalStripVisible = 0; });
    guarded([&] { look.HorizontalStripVisible = 1; });
    guarded([&] { calc.picMain()->setPicture(art.imgDefMain.picture(1)); });

    if (settings.BigView == 0) guarded([&] { calc.PicNiz()->setVisible(true); });
    guarded([&] { calc.PicNiz()->setPicture(art.imgDefNiz.picture(1)); });
    guarded([&] { setTop(calc.PicNiz(), 3790); });
    guarded([&] { setLeft(calc.PicNiz(), 0); });
    guarded([&] { setWidth(calc.PicNiz(), 3570); });
    guarded([&] { setHeight(calc.PicNiz(), 165); });

    guarded([&] { calc.picPravo()->setVisible(false); });
    guarded([&] { calc.picPravo()->setPicture(QPixmap()); });
    guarded([&] { setTop(calc.picPravo(), 0); });
    guarded([&] { setLeft(calc.picPravo(), 0); });
    guarded([&] { setWidth(calc.picPravo(), 0); });
    guarded([&] { setHeight(calc.picPravo(), 0); });

    guarded([&] { calc.Ugol()->setVisible(true); });
    guarded([&] { look.AnimCheckInterval = 10000; });
    guarded([&] { calc.tmrAnim()->setInterval(look.AnimCheckInterval); });
    guarded([&] { look.AnimProbability = 50; });
    guarded([&] { look.AnimFrameInterval = 100; });
    for (int frame = 1; frame <= 11; ++frame)
        guarded([&] { calc.ImageList3().add(art.imgDefUgol.picture(frame)); });
    guarded([&] { setHeight(calc.Ugol(), 240); });
    guarded([&] { setLeft(calc.Ugol(), 390); });
    guarded([&] { setTop(calc.Ugol(), 0); });
    guarded([&] { setWidth(calc.Ugol(), 1140); });
    guarded([&] { calc.Ugol()->setPicture(calc.ImageList3().picture(1)); });

    // The display: right-aligned; its visibility is its own.
    const TextArea display{"Arial", 13, true, 9131815, 285, 390, 735, 2775};
    guarded([&] { calc.panel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter); });
    setFontAndPlace(calc.panel(), display, false);
    setPlace(calc.panel(), display);

    const TextArea memo{"arial", 9, true, 5789784, 285, 1200, 315, 1965};
    guarded([&] { calc.panelMemo()->setVisible(true); });
    // Top-aligned: the memory keys stand over the label's lower edge.
    guarded([&] { calc.panelMemo()->setAlignment(Qt::AlignRight | Qt::AlignTop); });
    setFontAndPlace(calc.panelMemo(), memo, false);
    setPlace(calc.panelMemo(), memo);

    const TextArea tape{"Courier New Cyr", 9, false, 3951181, 1230, 220, 3945, 3170};
    guarded([&] { calc.ListBox()->setVisible(true); });
    guarded([&] { look.TapeWidth = 24; });
    guarded([&] { calc.ListBox()->setFrameShape(QFrame::NoFrame); });
    setFontAndPlace(calc.ListBox(), tape, false);
    guarded([&] { setColour(calc.ListBox(), QPalette::Text, tape.foreColor); });
    guarded([&] { setColour(calc.ListBox(), QPalette::Base, 11189181); });
    setPlace(calc.ListBox(), tape);
    guarded([&] { calc.alignList(); });

    const TextArea words{"MS Sans Serif Cyr", 8, false, 3951181, 1035, 210, 5325, 3165};
    guarded([&] { calc.text_vemt()->setVisible(true); });
    guarded([&] { calc.text_vemt()->setAlignment(Qt::AlignHCenter | Qt::AlignTop); });
    guarded([&] { calc.text_vemt()->setFrameShape(QFrame::NoFrame); }); // flat, no border
    setFontAndPlace(calc.text_vemt(), words, true);
    setPlace(calc.text_vemt(), words);

    guarded([&] { calc.tmrKeySleep()->setInterval(100); });

    for (const KeyRow* row : routineRows(1))
        dressKey(calc, *row, [](auto&& step) { guarded(step); });
}

void defaultSkin2(Calc& calc) {
    // No step is guarded here: a failure ends the routine and goes on to the caller.
    for (const KeyRow* row : routineRows(2))
        dressKey(calc, *row, [](auto&& step) { step(); });
    calc.OpredRect();
}

void clearSkin(Calc& calc) {
    guarded([&] { calc.picMain()->setPicture(QPixmap()); });
    guarded([&] { calc.PicNiz()->setPicture(QPixmap()); });
    guarded([&] { calc.picPravo()->setPicture(QPixmap()); });
    guarded([&] { calc.Ugol()->setPicture(QPixmap()); });
    guarded([&] { calc.ImageList3().clear(); });
    for (const KeyRow& row : kKeyTable)
        guarded([&] { calc.keyPictures(row.key).clear(); });
}
