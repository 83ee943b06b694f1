#pragma once
// A look as a value: what the calculator window is to wear, built by the skin logic from the
// built-in art (skin/default_skin.h) or from a skin folder's stages (skin/skin_stages.h), every
// value read and checked before anything is put on the window. The window wears it in one
// step (skin/look_wearer.h); what a look leaves out stays on the window as it was.
//   clearsPictures: the pictures of the look before come off first (clearSkin)
//   frame:  stage one of a skin, the first half of the built-in look: the record's measures,
//           the window's size, the background, the focus sink, the corner and its animation,
//           the key timer, the edge strips and the four text areas
//   keys:   each key's visibility, place and state pictures, appended to its list
// Sizes are twips (15 per pixel), colours colour numbers (platform/ui/colour_number.h).
#include "calculator/key_table.h"
#include "platform/ui/picture_list.h"
#include "skin/state_sheets.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace skin {

// Where a hidden element goes: 1 twip square at the window's top-left corner.
inline constexpr TwipsPlace kHiddenPlace{1, 0, 0, 1};

// A picture a look puts on the window: a picture of the built-in art, which lasts the whole
// run and which every look made of it shares, or an image read from a skin's files, which
// becomes a pixmap as it is worn. A read image stays an image until then: a pixmap needs a
// running GUI application, and a skin's values are read without one too.
class LookPicture {
  public:
    LookPicture() = default;
    LookPicture(QImage image) : image_(std::move(image)) {}
    // `art` is a picture of the built-in art (skin/builtin_art.h).
    static LookPicture ofArt(const QPixmap& art);

    bool isNull() const { return art_ ? art_->isNull() : image_.isNull(); }
    int width() const { return art_ ? art_->width() : image_.width(); }
    int height() const { return art_ ? art_->height() : image_.height(); }
    // What the window shows, and the same appended to a picture list.
    QPixmap pixmap() const;
    void appendTo(platform::PictureList& list) const;

  private:
    QImage image_;
    const QPixmap* art_ = nullptr;
};

struct TextAreaLook {
    bool visible = true;    // the display is always dressed and never hidden or shown
    int alignment = 1;      // 0 left, 1 right, 2 centred (labels only)
    Qt::Alignment vertical; // set with the alignment when not empty; else the label keeps its own
    // The font as it is asked for: a skin's code-page variant (" Cyr") is read as the font
    // itself, which covers Cyrillic.
    QString fontName = QStringLiteral("Arial");
    float fontSize = 6;
    bool bold = false, italic = false, strikethru = false, underline = false;
    std::int32_t foreColor = 0;
    std::int32_t backColor = 0;  // the tape only
    std::int16_t appearance = 0; // the tape only: 0 flat, else three-dimensional
    // The tape only: its window text in a colour too, when the look sets one (the built-in
    // look does; a skin leaves it as it was).
    std::optional<std::int32_t> windowTextColor;
    TwipsPlace place = kHiddenPlace;
};

// An image that stretches its picture: a strip or the corner.
struct ImageLook {
    std::int16_t visible = 0;        // 0 hidden; a strip is shown only in the small view
    TwipsPlace place = kHiddenPlace; // where it goes, shown or hidden
    LookPicture picture;             // null: no picture
};

struct FrameLook {
    // The record's folder when the look names it: "" for the built-in look; a skin's stages
    // leave it to their caller, which names the folder before they run.
    std::optional<QString> SkinPath;
    std::int16_t SmallViewHeight = 0, SmallViewWidth = 0, BigViewHeight = 0, BigViewWidth = 0;
    int CornerRoundX = 0, CornerRoundY = 0;
    std::int16_t AnimCheckInterval = 10000, AnimProbability = 50, AnimFrameInterval = 100;
    std::int32_t KeySleep = 100;
    int TapeWidth = 0;
    // The skin's state sheets, which its later stages cut their keys from (none for the
    // built-in look); the window keeps them with the pixels counted so far.
    StateSheets sheets;
    int windowHeight = 0, windowWidth = 0; // the current view's size
    LookPicture background;                // picMain, at the window's top-left corner
    int backgroundHeight = 0, backgroundWidth = 0;
    int opbTop = 0, opbLeft = 0; // the focus sink, beyond the window's edges
    bool cornerVisible = false;
    QList<LookPicture> cornerFrames; // always 11
    TwipsPlace cornerPlace = kHiddenPlace;
    ImageLook bottomStrip, sideStrip;
    TextAreaLook display, memo, tape, words;
};

// One picture key as a look dresses it.
struct KeyLook {
    KeyId key = KeyId::k0;
    bool visible = false;
    TwipsPlace place = kHiddenPlace; // hidden: 1 twip square at the top-left corner
    QList<LookPicture> pictures;     // 3, or 4 for a toggle key; a hidden key's are placeholders
};

// A look, or the part of one that a routine or a stage puts on the window.
struct Look {
    bool clearsPictures = false;
    std::optional<FrameLook> frame;
    QList<KeyLook> keys; // in the order they are dressed
};

} // namespace skin
