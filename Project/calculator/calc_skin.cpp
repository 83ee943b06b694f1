// A skin folder's look put on the window: the values the loader's stages read (frame,
// text areas, keys) applied to the controls in the order the look sets them.
#include "calculator/calc.h"
#include "calculator/shaped_label.h"

#include "calculator/calc_context.h"
#include "platform/ui/colour_number.h"
#include "platform/ui/twips.h"
#include "skin/skin_stages.h"

#include "platform/ui/gated_timer.h"
#include <QFont>

#include <QListWidget>
#include <QPalette>
#include <QTimer>

using platform::colourNumber;
using platform::twipsToPixels;

namespace {

void place(QWidget* w, const TwipsPlace& r) {
    w->setGeometry(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                   twipsToPixels(r.height));
}

void setFontOf(QWidget* w, const skin::TextAreaLook& a) {
    QFont f = w->font();
    QString family = a.fontName;
    // Skins name the code-page variants of their fonts; the font itself covers Cyrillic.
    if (family.endsWith(QLatin1String(" Cyr"), Qt::CaseInsensitive)) family.chop(4);
    f.setFamily(family);
    f.setPointSizeF(double(a.fontSize));
    f.setBold(a.bold);
    f.setItalic(a.italic);
    f.setStrikeOut(a.strikethru);
    f.setUnderline(a.underline);
    w->setFont(f);
}

void dressLabel(ShapedLabel* label, const skin::TextAreaLook& a) {
    static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | kAlign[a.alignment]);
    setFontOf(label, a);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colourNumber(a.foreColor));
    label->setPalette(p);
    place(label, a.place);
}

void dressImage(PictureKey* image, const skin::ImageLook& strip, int bigView) {
    if (strip.visible != 0) {
        place(image, strip.place);
        image->setPicture(QPixmap::fromImage(strip.picture));
        if (bigView == 0) image->setVisible(true);
    } else {
        image->setVisible(false);
        place(image, skin::kHiddenPlace);
        image->setPicture(QPixmap());
    }
}

} // namespace

skin::StateSheets& Calc::stateSheets() {
    if (!stateSheets_) stateSheets_ = std::make_shared<skin::StateSheets>();
    return *stateSheets_;
}

void Calc::applySkinFrame(const skin::FrameLook& f) {
    SkinLook& look = ctx_.skin;
    const int bigView = ctx_.settings.BigView;
    stateSheets() = f.sheets;

    picMain_->setPicture(QPixmap::fromImage(f.sheets.sheet[skin::StateSheets::Default]));
    look.SmallViewHeight = f.SmallViewHeight;
    look.SmallViewWidth = f.SmallViewWidth;
    look.BigViewHeight = f.BigViewHeight;
    look.BigViewWidth = f.BigViewWidth;
    resize(twipsToPixels(f.windowWidth), twipsToPixels(f.windowHeight));
    picMain_->setGeometry(0, 0, twipsToPixels(f.backgroundWidth), twipsToPixels(f.backgroundHeight));
    look.CornerRoundY = f.CornerRoundY;
    look.CornerRoundX = f.CornerRoundX;
    if (opb_) opb_->move(twipsToPixels(f.opbLeft), twipsToPixels(f.opbTop));

    Ugol_->setVisible(f.cornerVisible);
    look.AnimCheckInterval = f.AnimCheckInterval;
    look.AnimProbability = f.AnimProbability;
    look.AnimFrameInterval = f.AnimFrameInterval;
    tmrAnim_->setInterval(f.AnimCheckInterval);
    if (f.AnimCheckInterval == 0) tmrAnim_->stop(); // an interval of 0 never tries to start it
    for (const QImage& frame : f.cornerFrames)
        ImageList3_.add(QPixmap::fromImage(frame));
    Ugol_->setPicture(ImageList3_.pictureOr(1));
    place(Ugol_, f.cornerPlace);

    tmrKeySleep_->setInterval(f.KeySleep);

    look.HorizontalStripVisible = f.bottomStrip.visible;
    dressImage(PicNiz_, f.bottomStrip, bigView);
    look.VerticalStripVisible = f.sideStrip.visible;
    dressImage(picPravo_, f.sideStrip, bigView);

    dressLabel(panel_, f.display);
    panelMemo_->setVisible(f.memo.visible);
    if (f.memo.visible) dressLabel(panelMemo_, f.memo);
    ListBox_->setVisible(f.tape.visible);
    look.TapeWidth = f.TapeWidth;
    if (f.tape.visible) {
        ListBox_->setFrameShape(f.tape.appearance == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
        ListBox_->setFrameShadow(QFrame::Sunken);
        setFontOf(ListBox_, f.tape);
        QPalette p = ListBox_->palette();
        p.setColor(QPalette::Text, colourNumber(f.tape.foreColor));
        p.setColor(QPalette::Base, colourNumber(f.tape.backColor));
        ListBox_->setPalette(p);
        place(ListBox_, f.tape.place);
        alignList();
    }
    text_vemt_->setVisible(f.words.visible);
    if (f.words.visible) dressLabel(text_vemt_, f.words);
}

void Calc::applySkinKeys(const QList<skin::KeyLook>& keys) {
    for (const skin::KeyLook& k : keys) {
        PictureKey* widget = key(k.key);
        platform::PictureList& list = keyPictures(k.key);
        widget->setVisible(k.visible);
        for (const QImage& picture : k.pictures)
            list.add(QPixmap::fromImage(picture));
        if (!k.visible) widget->setPicture(list.pictureOr(1));
        place(widget, k.place);
    }
}

namespace {

// Bit 1 << index for each of the window's timers, plain or gated alike.
template <class Fn>
void forEachTimer(QTimer* keySleep, QTimer* hotKey, platform::GatedTimer* anim, platform::GatedTimer* offAll,
                  Fn fn) {
    fn(anim, 1u);
    fn(offAll, 2u);
    fn(keySleep, 4u);
    fn(hotKey, 8u);
}

} // namespace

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
        if (t && (held & bit) && !t->isActive()) t->start();
    });
}
