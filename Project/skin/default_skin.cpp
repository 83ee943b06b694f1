#include "skin/default_skin.h"

#include "calculator/calc.h"
#include "calculator/calc_context.h"
#include "platform/ui/twips.h"
#include "skin/builtin_art.h"
#include "skin/guarded_step.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QTimer>

using platform::PictureList;
using platform::twipsToPixels;
using skin::guarded;

namespace {

// A key row: the key, its own list, the run of built-in pictures, its place (twips).
struct KeyRow {
    PictureKey* Calc::*key;
    PictureList Calc::*list;
    PictureList BuiltinArt::*source;
    int first, count;
    int height, left, top, width;
};

// The 24 rows of the first routine, in the order they run.
const KeyRow kRows1[] = {
    {&Calc::picMinim, &Calc::imgMinim, &BuiltinArt::imgDefMinClose, 1, 3, 255, 2865, 0, 255},
    {&Calc::picExit, &Calc::imgExit, &BuiltinArt::imgDefMinClose, 4, 3, 255, 3105, 0, 255},
    {&Calc::picM1, &Calc::imgMemoM1, &BuiltinArt::imgDefMemo1234, 1, 4, 120, 450, 360, 330},
    {&Calc::picM2, &Calc::imgMemoM2, &BuiltinArt::imgDefMemo1234, 5, 4, 120, 450, 555, 330},
    {&Calc::picM3, &Calc::imgMemoM3, &BuiltinArt::imgDefMemo1234, 9, 4, 120, 780, 360, 330},
    {&Calc::picM4, &Calc::imgMemoM4, &BuiltinArt::imgDefMemo1234, 13, 4, 120, 780, 555, 330},
    {&Calc::picMemoPlus, &Calc::imgMemoPlus, &BuiltinArt::imgDefMenuUpr, 1, 3, 180, 1185, 525, 360},
    {&Calc::picMemoMinus, &Calc::imgMemoMinus, &BuiltinArt::imgDefMenuUpr, 4, 3, 180, 1500, 525, 360},
    {&Calc::picMemoUm, &Calc::imgMemoUm, &BuiltinArt::imgDefMenuUpr, 7, 3, 180, 1815, 525, 360},
    {&Calc::picMemoDel, &Calc::imgMemoDel, &BuiltinArt::imgDefMenuUpr, 10, 3, 180, 2160, 525, 360},
    {&Calc::picMemoMC, &Calc::imgMemoMC, &BuiltinArt::imgDefMenuUpr, 13, 3, 180, 2460, 525, 360},
    {&Calc::picMemoMR, &Calc::imgMemoMR, &BuiltinArt::imgDefMenuUpr, 16, 3, 180, 2835, 525, 360},
    {&Calc::k0, &Calc::imgK0, &BuiltinArt::imgDefK, 1, 3, 600, 150, 3225, 600},
    {&Calc::K1, &Calc::imgK1, &BuiltinArt::imgDefK, 4, 3, 600, 150, 2685, 600},
    {&Calc::K2, &Calc::imgK2, &BuiltinArt::imgDefK, 7, 3, 600, 705, 2685, 600},
    {&Calc::k3, &Calc::imgK3, &BuiltinArt::imgDefK, 10, 3, 600, 1260, 2685, 600},
    {&Calc::k4, &Calc::imgK4, &BuiltinArt::imgDefK, 13, 3, 600, 150, 2130, 600},
    {&Calc::k5, &Calc::imgK5, &BuiltinArt::imgDefK, 16, 3, 600, 705, 2145, 600},
    {&Calc::k6, &Calc::imgK6, &BuiltinArt::imgDefK, 19, 3, 600, 1260, 2145, 600},
    {&Calc::k7, &Calc::imgK7, &BuiltinArt::imgDefK, 22, 3, 600, 150, 1590, 600},
    {&Calc::k8, &Calc::imgK8, &BuiltinArt::imgDefK, 25, 3, 600, 705, 1590, 600},
    {&Calc::k9, &Calc::imgK9, &BuiltinArt::imgDefK, 28, 3, 600, 1260, 1590, 600},
    {&Calc::Kzap, &Calc::imgKzap, &BuiltinArt::imgDefK, 31, 3, 600, 705, 3225, 600},
    {&Calc::krav, &Calc::imgKrav, &BuiltinArt::imgDefK, 34, 3, 600, 1260, 3225, 600},
};

// The 20 rows of the second routine.
const KeyRow kRows2[] = {
    {&Calc::kplus, &Calc::imgKplus, &BuiltinArt::imgDefK, 37, 3, 600, 1815, 3225, 600},
    {&Calc::kmin, &Calc::imgKmin, &BuiltinArt::imgDefK, 40, 3, 600, 1815, 2685, 600},
    {&Calc::kum, &Calc::imgKum, &BuiltinArt::imgDefK, 43, 3, 600, 1815, 2145, 600},
    {&Calc::kdel, &Calc::imgKdel, &BuiltinArt::imgDefK, 46, 3, 600, 1815, 1590, 600},
    {&Calc::kc, &Calc::imgKc, &BuiltinArt::imgDefK, 49, 3, 600, 2850, 3225, 600},
    {&Calc::kce, &Calc::imgKce, &BuiltinArt::imgDefK, 52, 3, 600, 2850, 2685, 600},
    {&Calc::PicTop, &Calc::imgPicTop, &BuiltinArt::imgDefSmall, 1, 4, 480, 210, 1065, 480},
    {&Calc::PicCl, &Calc::imgPicCl, &BuiltinArt::imgDefSmall, 5, 4, 480, 675, 1065, 480},
    {&Calc::PicCash, &Calc::imgPicCash, &BuiltinArt::imgDefSmall, 9, 4, 480, 1125, 1065, 480},
    {&Calc::PicKzn, &Calc::imgPicKzn, &BuiltinArt::imgDefSmall, 13, 3, 480, 1575, 1065, 480},
    {&Calc::PicRep, &Calc::imgKRl, &BuiltinArt::imgDefSmall, 16, 3, 480, 2400, 1065, 480},
    {&Calc::ClearList, &Calc::imgKCl, &BuiltinArt::imgDefSmall, 19, 3, 480, 2880, 1065, 480},
    {&Calc::Kpr, &Calc::imgKpr, &BuiltinArt::imgDefSmall, 22, 3, 480, 2400, 1575, 480},
    {&Calc::Kud, &Calc::imgKud, &BuiltinArt::imgDefSmall, 25, 3, 480, 2910, 1575, 480},
    {&Calc::Ksqr, &Calc::imgKsqr, &BuiltinArt::imgDefSmall, 28, 3, 480, 2400, 2010, 480},
    {&Calc::Kx2, &Calc::imgKx2, &BuiltinArt::imgDefSmall, 31, 3, 480, 2400, 2445, 480},
    {&Calc::K1x, &Calc::imgK1x, &BuiltinArt::imgDefSmall, 34, 3, 480, 2400, 2865, 480},
    {&Calc::PicPlusMin, &Calc::imgPicPlusMin, &BuiltinArt::imgDefSmall, 37, 3, 480, 2400, 3300, 480},
    {&Calc::picUndo, &Calc::imgPicUndo, &BuiltinArt::ImgDefUndoRedo, 1, 3, 390, 2850, 1995, 600},
    {&Calc::picRedo, &Calc::imgPicRedo, &BuiltinArt::ImgDefUndoRedo, 4, 3, 390, 2850, 2355, 600},
};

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

QColor colourNumber(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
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
    const BuiltinArt& art = BuiltinArt::instance();
    PictureKey* key = calc.*row.key;
    PictureList& list = calc.*row.list;
    const PictureList& source = art.*row.source;
    run([&] { key->setVisible(true); });
    for (int i = 0; i < row.count; ++i)
        run([&] { list.add(source.picture(row.first + i)); });
    run([&] { setHeight(key, row.height); });
    run([&] { setLeft(key, row.left); });
    run([&] { setTop(key, row.top); });
    run([&] { setWidth(key, row.width); });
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
    if (calc.opb) {
        guarded([&] { setTop(calc.opb, 2 * look.BigViewHeight); });
        guarded([&] { setLeft(calc.opb, 2 * look.BigViewWidth); });
    }
    if (settings.BigView == 1) {
        guarded([&] { calc.resize(calc.width(), twipsToPixels(look.BigViewHeight)); });
        guarded([&] { calc.resize(twipsToPixels(look.BigViewWidth), calc.height()); });
    } else {
        guarded([&] { calc.resize(calc.width(), twipsToPixels(look.SmallViewHeight)); });
        guarded([&] { calc.resize(twipsToPixels(look.SmallViewWidth), calc.height()); });
    }
    guarded([&] { setHeight(calc.picMain, 6570); });
    guarded([&] { setWidth(calc.picMain, 3570); });
    guarded([&] { look.SkinPath.clear(); });
    guarded([&] { look.VerticalStripVisible = 0; });
    guarded([&] { look.HorizontalStripVisible = 1; });
    guarded([&] { calc.picMain->setPicture(art.imgDefMain.picture(1)); });

    if (settings.BigView == 0) guarded([&] { calc.PicNiz->setVisible(true); });
    guarded([&] { calc.PicNiz->setPicture(art.imgDefNiz.picture(1)); });
    guarded([&] { setTop(calc.PicNiz, 3790); });
    guarded([&] { setLeft(calc.PicNiz, 0); });
    guarded([&] { setWidth(calc.PicNiz, 3570); });
    guarded([&] { setHeight(calc.PicNiz, 165); });

    guarded([&] { calc.picPravo->setVisible(false); });
    guarded([&] { calc.picPravo->setPicture(QPixmap()); });
    guarded([&] { setTop(calc.picPravo, 0); });
    guarded([&] { setLeft(calc.picPravo, 0); });
    guarded([&] { setWidth(calc.picPravo, 0); });
    guarded([&] { setHeight(calc.picPravo, 0); });

    guarded([&] { calc.Ugol->setVisible(true); });
    guarded([&] { look.AnimCheckInterval = 10000; });
    guarded([&] { calc.tmrAnim->setInterval(look.AnimCheckInterval); });
    guarded([&] { look.AnimProbability = 50; });
    guarded([&] { look.AnimFrameInterval = 100; });
    for (int frame = 1; frame <= 11; ++frame)
        guarded([&] { calc.ImageList3.add(art.imgDefUgol.picture(frame)); });
    guarded([&] { setHeight(calc.Ugol, 240); });
    guarded([&] { setLeft(calc.Ugol, 390); });
    guarded([&] { setTop(calc.Ugol, 0); });
    guarded([&] { setWidth(calc.Ugol, 1140); });
    guarded([&] { calc.Ugol->setPicture(calc.ImageList3.picture(1)); });

    // The display: right-aligned; its visibility is its own.
    const TextArea display{"Arial", 13, true, 9131815, 285, 390, 735, 2775};
    guarded([&] { calc.panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter); });
    setFontAndPlace(calc.panel, display, false);
    setPlace(calc.panel, display);

    const TextArea memo{"arial", 9, true, 5789784, 285, 1200, 315, 1965};
    guarded([&] { calc.panelMemo->setVisible(true); });
    // Top-aligned: the memory keys stand over the label's lower edge.
    guarded([&] { calc.panelMemo->setAlignment(Qt::AlignRight | Qt::AlignTop); });
    setFontAndPlace(calc.panelMemo, memo, false);
    setPlace(calc.panelMemo, memo);

    const TextArea tape{"Courier New Cyr", 9, false, 3951181, 1230, 220, 3945, 3170};
    guarded([&] { calc.ListBox->setVisible(true); });
    guarded([&] { look.TapeWidth = 24; });
    guarded([&] { calc.ListBox->setFrameShape(QFrame::NoFrame); });
    setFontAndPlace(calc.ListBox, tape, false);
    guarded([&] { setColour(calc.ListBox, QPalette::Text, tape.foreColor); });
    guarded([&] { setColour(calc.ListBox, QPalette::Base, 11189181); });
    setPlace(calc.ListBox, tape);
    guarded([&] { calc.alignList(); });

    const TextArea words{"MS Sans Serif Cyr", 8, false, 3951181, 1035, 210, 5325, 3165};
    guarded([&] { calc.text_vemt->setVisible(true); });
    guarded([&] { calc.text_vemt->setAlignment(Qt::AlignHCenter | Qt::AlignTop); });
    guarded([&] { calc.text_vemt->setFrameShape(QFrame::NoFrame); }); // flat, no border
    setFontAndPlace(calc.text_vemt, words, true);
    setPlace(calc.text_vemt, words);

    guarded([&] { calc.tmrKeySleep->setInterval(100); });

    for (const KeyRow& row : kRows1)
        dressKey(calc, row, [](auto&& step) { guarded(step); });
}

void defaultSkin2(Calc& calc) {
    // No step is guarded here: a failure ends the routine and goes on to the caller.
    for (const KeyRow& row : kRows2)
        dressKey(calc, row, [](auto&& step) { step(); });
    calc.OpredRect();
}

void clearSkin(Calc& calc) {
    guarded([&] { calc.picMain->setPicture(QPixmap()); });
    guarded([&] { calc.PicNiz->setPicture(QPixmap()); });
    guarded([&] { calc.picPravo->setPicture(QPixmap()); });
    guarded([&] { calc.Ugol->setPicture(QPixmap()); });
    PictureList Calc::*const lists[] = {
        &Calc::ImageList3, &Calc::imgMinim,  &Calc::imgExit,       &Calc::imgMemoM1,    &Calc::imgMemoM2,
        &Calc::imgMemoM3,  &Calc::imgMemoM4, &Calc::imgMemoPlus,   &Calc::imgMemoMinus, &Calc::imgMemoUm,
        &Calc::imgMemoDel, &Calc::imgMemoMC, &Calc::imgMemoMR,     &Calc::imgK0,        &Calc::imgK1,
        &Calc::imgK2,      &Calc::imgK3,     &Calc::imgK4,         &Calc::imgK5,        &Calc::imgK6,
        &Calc::imgK7,      &Calc::imgK8,     &Calc::imgK9,         &Calc::imgKzap,      &Calc::imgKrav,
        &Calc::imgKplus,   &Calc::imgKmin,   &Calc::imgKum,        &Calc::imgKdel,      &Calc::imgKc,
        &Calc::imgKce,     &Calc::imgPicTop, &Calc::imgPicCl,      &Calc::imgPicCash,   &Calc::imgPicKzn,
        &Calc::imgKRl,     &Calc::imgKCl,    &Calc::imgKpr,        &Calc::imgKud,       &Calc::imgKsqr,
        &Calc::imgKx2,     &Calc::imgK1x,    &Calc::imgPicPlusMin, &Calc::imgPicUndo,   &Calc::imgPicRedo,
    };
    for (PictureList Calc::*list : lists)
        guarded([&] { (calc.*list).clear(); });
}
