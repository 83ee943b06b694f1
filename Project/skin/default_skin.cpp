#include "skin/default_skin.h"

#include "calculator/key_table.h"
#include "core/run_context.h"
#include "skin/builtin_art.h"
#include "skin/guarded_step.h"
#include "skin/look_wearer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace skin {
namespace {

using platform::PictureList;

// Picture `n` of a built-in list; in the first half a picture the list lacks is left out
// (its step skipped), in the second the failure goes on.
void addPicture(QList<LookPicture>& to, const PictureList& list, int n, bool skipFailure) {
    if (skipFailure)
        guarded([&] { to.append(LookPicture::ofArt(list.picture(n))); });
    else
        to.append(LookPicture::ofArt(list.picture(n)));
}

// Picture 1 of a built-in list of the first half; none when the list lacks it.
LookPicture firstPicture(const PictureList& list) {
    LookPicture picture;
    guarded([&] { picture = LookPicture::ofArt(list.picture(1)); });
    return picture;
}

// The rows of one half (key table column `routine`) in the order they run: by their run of
// built-in pictures.
const std::vector<const KeyRow*>& routineRows(int routine) {
    static const auto rowsOf = [](int r) {
        std::vector<const KeyRow*> rows;
        for (const KeyRow& row : kKeyTable)
            if (row.routine == r) rows.push_back(&row);
        std::sort(rows.begin(), rows.end(), [](const KeyRow* a, const KeyRow* b) {
            return std::pair(a->art, a->first) < std::pair(b->art, b->first);
        });
        return rows;
    };
    static const std::vector<const KeyRow*> first = rowsOf(1), second = rowsOf(2);
    return routine == 1 ? first : second;
}

// Each key of a half shown, with its run of pictures and its place in the built-in look.
QList<KeyLook> builtInKeys(int routine) {
    const BuiltinArt& art = BuiltinArt::instance();
    const std::vector<const KeyRow*>& rows = routineRows(routine);
    QList<KeyLook> keys;
    keys.reserve(qsizetype(rows.size()));
    for (const KeyRow* row : rows) {
        KeyLook& key = keys.emplace_back();
        key.key = row->key;
        key.visible = true;
        key.place = row->place;
        key.pictures.reserve(row->states);
        for (int i = 0; i < row->states; ++i)
            addPicture(key.pictures, art.list(row->art), row->first + i, routine == 1);
    }
    return keys;
}

// A text area of the built-in look: its font neither italic nor struck through nor underlined.
TextAreaLook textArea(int alignment, Qt::Alignment vertical, const char* fontName, float fontSize, bool bold,
                      std::int32_t foreColor, TwipsPlace place) {
    TextAreaLook a;
    a.alignment = alignment;
    a.vertical = vertical;
    a.fontName = QString::fromLatin1(fontName);
    a.fontSize = fontSize;
    a.bold = bold;
    a.foreColor = foreColor;
    a.place = place;
    return a;
}

} // namespace

Look builtInLookFirstHalf(int bigView) {
    const BuiltinArt& art = BuiltinArt::instance();
    FrameLook f;
    f.SkinPath = QString();
    f.CornerRoundY = 15;
    f.CornerRoundX = 15;
    f.SmallViewHeight = 4325;
    f.SmallViewWidth = 3660;
    f.BigViewHeight = 6945;
    f.BigViewWidth = 3660;
    // The focus sink lies beyond the window's edges in either view.
    f.opbTop = 2 * f.BigViewHeight;
    f.opbLeft = 2 * f.BigViewWidth;
    f.windowHeight = bigView == 1 ? f.BigViewHeight : f.SmallViewHeight;
    f.windowWidth = bigView == 1 ? f.BigViewWidth : f.SmallViewWidth;
    f.background = firstPicture(art.imgDefMain);
    f.backgroundHeight = 6570;
    f.backgroundWidth = 3570;

    // The bottom strip shows in the small view; the side strip is none.
    f.bottomStrip = {1, {165, 0, 3790, 3570}, firstPicture(art.imgDefNiz)};
    f.sideStrip = {0, {0, 0, 0, 0}, {}};

    f.cornerVisible = true;
    f.AnimCheckInterval = 10000;
    f.AnimProbability = 50;
    f.AnimFrameInterval = 100;
    f.cornerFrames.reserve(11);
    for (int frame = 1; frame <= 11; ++frame)
        addPicture(f.cornerFrames, art.imgDefUgol, frame, true);
    f.cornerPlace = {240, 390, 0, 1140};
    f.KeySleep = 100;

    // The display's text is right-aligned and centred upright; the memory display's stands at
    // its top edge, since the memory keys stand over its lower one.
    f.display = textArea(1, Qt::AlignVCenter, "Arial", 13, true, 9131815, {285, 390, 735, 2775});
    f.memo = textArea(1, Qt::AlignTop, "arial", 9, true, 5789784, {285, 1200, 315, 1965});
    f.tape = textArea(1, {}, "Courier New Cyr", 9, false, 3951181, {1230, 220, 3945, 3170});
    f.tape.backColor = 11189181;
    f.tape.windowTextColor = f.tape.foreColor;
    f.TapeWidth = 24;
    f.words = textArea(2, Qt::AlignTop, "MS Sans Serif Cyr", 8, false, 3951181, {1035, 210, 5325, 3165});

    Look look;
    look.frame = std::move(f);
    look.keys = builtInKeys(1);
    return look;
}

Look builtInLookSecondHalf() {
    Look look;
    look.keys = builtInKeys(2);
    return look;
}

} // namespace skin

void defaultSkin1(skin::LookWearer& calc) {
    skin::guarded([&] { calc.wear(skin::builtInLookFirstHalf(calc.runContext().settings.BigView)); });
}

void defaultSkin2(skin::LookWearer& calc) {
    calc.wear(skin::builtInLookSecondHalf());
    calc.OpredRect();
}

void clearSkin(skin::LookWearer& calc) {
    skin::Look bare;
    bare.clearsPictures = true;
    skin::guarded([&] { calc.wear(bare); });
}
