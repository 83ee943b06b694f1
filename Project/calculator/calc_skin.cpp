// The calculator wears a look (skin/look.h), built-in or a skin folder's, in one place: its
// pictures off first when the look asks, then the frame (the record's measures, window,
// background, focus sink, corner, timers, strips, text areas), then the keys; and it holds
// its timers while the skin error is up.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/shaped_label.h"
#include "platform/ui/colour_number.h"
#include "platform/ui/gated_timer.h"
#include "platform/ui/twips.h"
#include "skin/look.h"

#include <QFont>
#include <QListView>
#include <QPalette>
#include <QTimer>

using platform::colourNumber;
using platform::twipsToPixels;

namespace {

// The look gives its measures in twips, 1/1440 of an inch. Position and size are converted one by
// one, so right and bottom edges follow from the converted values.
void place(QWidget* w, const TwipsPlace& r) {
    w->setGeometry(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                   twipsToPixels(r.height));
}

void setFontOf(QWidget* w, const skin::TextAreaLook& a) {
    // Starts from the widget's present font, so properties that the look does not mention stay as
    // they are.
    QFont f = w->font();
    f.setFamily(a.fontName);
    f.setPointSizeF(double(a.fontSize));
    f.setBold(a.bold);
    f.setItalic(a.italic);
    f.setStrikeOut(a.strikethru);
    f.setUnderline(a.underline);
    w->setFont(f);
}

void dressLabel(ShapedLabel* label, const skin::TextAreaLook& a) {
    static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // A look without a vertical alignment (0) keeps the label's own. The masks strip any
    // horizontal bits, which come from kAlign alone.
    const Qt::Alignment vertical =
        a.vertical ? (a.vertical & Qt::AlignVertical_Mask) : (label->alignment() & Qt::AlignVertical_Mask);
    // The alignment number indexes kAlign directly and must be 0, 1 or 2: 2 centres the text
    // horizontally.
    label->setAlignment(vertical | kAlign[a.alignment]);
    setFontOf(label, a);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colourNumber(a.foreColor));
    label->setPalette(p);
    place(label, a.place);
}

// Dresses a strip. In big view a visible strip still gets its place and picture but is not shown,
// so PicCl_Clicked can show it ready-made on the return to small view. A strip that the look turns
// off is hidden first and then loses its picture.
void dressImage(PictureKey* image, const skin::ImageLook& strip, int bigView) {
    if (strip.visible != 0) {
        place(image, strip.place);
        image->setPicture(strip.picture.pixmap());
        if (bigView == 0) image->setVisible(true);
    } else {
        image->setVisible(false);
        place(image, strip.place);
        image->setPicture(QPixmap());
    }
}

} // namespace

skin::StateSheets& Calc::stateSheets() {
    if (!stateSheets_) stateSheets_ = std::make_shared<skin::StateSheets>();
    return *stateSheets_;
}

// Applies a look to the widgets and copies into ctx_.skin what later code needs, such as the sizes
// of both views for PicCl_Clicked and the corner radii for transpar(). Frame and keys are
// independent: a look without a frame changes keys only. The widgets must exist already, apart
// from opb_, which is tested.
void Calc::wear(const skin::Look& look) {
    SkinLook& worn = ctx_.skin;
    const int bigView = ctx_.settings.BigView;

    // Pictures are appended to the lists below, never replaced. Without this clearing the new ones
    // would land behind the old, and pictureOr(1) would still find the former first picture.
    if (look.clearsPictures) {
        for (PictureKey* image : {picMain_, PicNiz_, picPravo_, Ugol_})
            image->setPicture(QPixmap());
        ImageList3_.clear();
        for (platform::PictureList& list : keyLists_)
            list.clear();
    }

    if (look.frame) {
        const skin::FrameLook& f = *look.frame;
        // A look without a path leaves the recorded one in force.
        if (f.SkinPath) worn.SkinPath = *f.SkinPath;
        stateSheets() = f.sheets;

        picMain_->setPicture(f.background.pixmap());
        worn.SmallViewHeight = f.SmallViewHeight;
        worn.SmallViewWidth = f.SmallViewWidth;
        worn.BigViewHeight = f.BigViewHeight;
        worn.BigViewWidth = f.BigViewWidth;
        // A resize can run Form_Resize, which starts tmrAnim_ if it is idle. The stop for an
        // interval of 0 therefore has to come after this line.
        resize(twipsToPixels(f.windowWidth), twipsToPixels(f.windowHeight));
        picMain_->setGeometry(0, 0, twipsToPixels(f.backgroundWidth), twipsToPixels(f.backgroundHeight));
        worn.CornerRoundY = f.CornerRoundY;
        worn.CornerRoundX = f.CornerRoundX;
        if (opb_) opb_->move(twipsToPixels(f.opbLeft), twipsToPixels(f.opbTop));

        Ugol_->setVisible(f.cornerVisible);
        worn.AnimCheckInterval = f.AnimCheckInterval;
        worn.AnimProbability = f.AnimProbability;
        worn.AnimFrameInterval = f.AnimFrameInterval;
        tmrAnim_->setInterval(f.AnimCheckInterval);
        if (f.AnimCheckInterval == 0) tmrAnim_->stop(); // an interval of 0 never tries to start it
        for (const skin::LookPicture& frame : f.cornerFrames)
            frame.appendTo(ImageList3_);
        // Taken after the frames are appended, as the list may have been emptied above.
        Ugol_->setPicture(ImageList3_.pictureOr(1));
        place(Ugol_, f.cornerPlace);

        tmrKeySleep_->setInterval(f.KeySleep);

        // Recorded because PicCl_Clicked consults it when leaving big view.
        worn.HorizontalStripVisible = f.bottomStrip.visible;
        dressImage(PicNiz_, f.bottomStrip, bigView);
        worn.VerticalStripVisible = f.sideStrip.visible;
        dressImage(picPravo_, f.sideStrip, bigView);

        dressLabel(panel_, f.display);
        panelMemo_->setVisible(f.memo.visible);
        // A hidden area is not dressed and keeps its earlier font, colour and place.
        if (f.memo.visible) dressLabel(panelMemo_, f.memo);
        ListBox_->setVisible(f.tape.visible);
        worn.TapeWidth = f.TapeWidth;
        if (f.tape.visible) {
            ListBox_->setFrameShape(f.tape.appearance == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
            ListBox_->setFrameShadow(QFrame::Sunken);
            setFontOf(ListBox_, f.tape);
            QPalette p = ListBox_->palette();
            // This colour is optional; without it the palette's present WindowText stays.
            if (f.tape.windowTextColor)
                p.setColor(QPalette::WindowText, colourNumber(*f.tape.windowTextColor));
            p.setColor(QPalette::Text, colourNumber(f.tape.foreColor));
            p.setColor(QPalette::Base, colourNumber(f.tape.backColor));
            ListBox_->setPalette(p);
            place(ListBox_, f.tape.place);
            // Runs last, once the tape's width, font and place are in force.
            alignList();
        }
        text_vemt_->setVisible(f.words.visible);
        if (f.words.visible) dressLabel(text_vemt_, f.words);
    }

    for (const skin::KeyLook& k : look.keys) {
        PictureKey* widget = key(k.key);
        platform::PictureList& list = keyPictures(k.key);
        widget->setVisible(k.visible);
        for (const skin::LookPicture& picture : k.pictures)
            picture.appendTo(list);
        // A hidden key is given its first picture here, after the list is filled. For a visible
        // key this function leaves the picture shown on the widget alone.
        if (!k.visible) widget->setPicture(list.pictureOr(1));
        place(widget, k.place);
    }
}

namespace {

// Bit 1 << index for each of the window's timers, plain or gated alike.
template <class Fn>
void forEachTimer(QTimer* keySleep, QTimer* hotKey, platform::GatedTimer* anim, platform::GatedTimer* offAll,
                  Fn fn) {
    // holdTimers and resumeTimers share this table, so a bit means the same timer in both. Anim
    // and keySleep held together give 1 + 4 = 5. Pointers are passed on unchecked; the callbacks
    // test them for null.
    fn(anim, 1u);
    fn(offAll, 2u);
    fn(keySleep, 4u);
    fn(hotKey, 8u);
}

} // namespace

// Stops the running timers and returns their bits, which the caller must keep for resumeTimers. A
// timer that was idle is not in the result and so is not started later.
unsigned Calc::holdTimers() {
    unsigned held = 0;
    forEachTimer(tmrKeySleep_, tmrHotKey_, tmrAnim_, tmrOffAllEffect_, [&](auto* t, unsigned bit) {
        if (t && t->isActive()) {
            held |= bit;
            t->stop();
        }
    });
    return held;
}

void Calc::resumeTimers(unsigned held) {
    forEachTimer(tmrKeySleep_, tmrHotKey_, tmrAnim_, tmrOffAllEffect_, [&](auto* t, unsigned bit) {
        // A timer started in the meantime is left alone, because start() on a running QTimer
        // begins its interval afresh.
        if (t && (held & bit) && !t->isActive()) t->start();
    });
}

RunContext& Calc::runContext() {
    return ctx_;
}

SkinLook& Calc::skinLook() {
    return ctx_.skin;
}
