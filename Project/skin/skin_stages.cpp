/*
 * Reads a skin's values and pictures into plain Look records and checks them against the window's
 * limits, without touching the window. Stage one reads the frame with its four state sheets,
 * strips and text areas, then its keys; the later stages cut their keys from the same sheets. One
 * pixel budget travels with the sheets and is charged by picture files and key cuts alike. The key
 * table fixes at compile time which keys a stage has and in what turn. A bad value throws at once,
 * and the half-read look is dropped.
 */
#include "skin/skin_stages.h"

#include "platform/ui/twips.h"
#include "platform/vb/vb_error.h"
#include "skin/skin_paths.h"
#include "skin/skin_picture.h"

#include <array>
#include <cmath>
#include <limits>

namespace skin {
namespace {

using vb::VbError;

// A control's place and size are 16-bit twips on the window; beyond, the window refuses.
constexpr int kTwipsMax = 32767, kTwipsMin = -32768;

[[noreturn]] void refused() {
    throw VbError(vb::ErrInvalidPropertyValue);
}

// A size may be 0 but not negative, while checkPlace also takes negative positions.
void checkSize(int twips) {
    if (twips < 0 || twips > kTwipsMax) refused();
}
void checkPlace(int twips) {
    if (twips < kTwipsMin || twips > kTwipsMax) refused();
}
void checkInterval(int ms) {
    if (ms < 0 || ms > 65535) refused();
}

QImage picture(const SkinIni& ini, const char* section, const char* key, PixelBudget& budget) {
    QImage image = loadSkinPicture(skinFilePath(ini.root(), ini.text(section, key, "")), &budget);
    // Cuts copy rows straight from opaque sheets.
    if (!image.hasAlphaChannel() && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

// Height, Left, Top, Width read and set one after the other, each checked as it is set.
TwipsPlace readRect(const SkinIni& ini, const char* section) {
    // The order decides which error is reported when several entries are bad. Limits are tested in
    // twips, after scaling.
    TwipsPlace r = kHiddenPlace;
    r.height = platform::scaleToTwips(ini.whole(section, "Height", "1"));
    checkSize(r.height);
    r.left = platform::scaleToTwips(ini.whole(section, "Left", "0"));
    checkPlace(r.left);
    r.top = platform::scaleToTwips(ini.whole(section, "Top", "0"));
    checkPlace(r.top);
    r.width = platform::scaleToTwips(ini.whole(section, "Width", "1"));
    checkSize(r.width);
    return r;
}

// A view's size: the decimal size plus the frame, rounded, in twips, kept in 16 bits.
std::int16_t viewSize(const SkinIni& ini, const char* key, int frame) {
    const double sum = ini.decimal("FormSize", key, "100") + frame;
    // Rounding follows the adding of the frame, halves going to even: 100.5 with a frame of 28
    // gives 128.5 and so 128, with 29 it gives 129.5 and so 130.
    const double px = std::nearbyint(sum);
    // Must come before the cast, since converting a double outside the 32-bit range is undefined.
    if (!(px >= std::numeric_limits<std::int32_t>::min() && px <= std::numeric_limits<std::int32_t>::max()))
        throw VbError(vb::ErrOverflow);
    const int twips = platform::scaleToTwips(static_cast<std::int32_t>(px));
    if (twips > std::numeric_limits<std::int16_t>::max() || twips < std::numeric_limits<std::int16_t>::min())
        throw VbError(vb::ErrOverflow);
    // Placed after the overflow test, so a hugely negative size counts as an overflow, while 0 or
    // a slightly negative one is refused.
    if (px < 1) refused(); // the window is at least a pixel in each direction
    return static_cast<std::int16_t>(twips);
}

std::int16_t twiceView(std::int16_t size) {
    // Doubled as int, so the result can be tested before it is narrowed: 16383 gives 32766, 16384
    // gives 32768 and overflows.
    const int twice = 2 * int(size);
    if (twice > std::numeric_limits<std::int16_t>::max()) throw VbError(vb::ErrOverflow);
    return static_cast<std::int16_t>(twice);
}

ImageLook readStrip(const SkinIni& ini, const char* section, PixelBudget& budget) {
    ImageLook strip;
    strip.visible = ini.small(section, "Visible", "0");
    // A hidden strip reads neither its rectangle nor its file, so bad entries there cannot fail
    // the skin and no pixels are counted.
    if (strip.visible != 0) {
        strip.place = readRect(ini, section);
        strip.picture = picture(ini, section, "File", budget);
    }
    return strip;
}

// Alignment (labels), font, colour and rectangle, in the order they are read.
void readTextKeys(const SkinIni& ini, const char* section, TextAreaLook& a, bool label) {
    if (label) {
        a.alignment = ini.small(section, "Alignment", "1");
        if (a.alignment < 0 || a.alignment > 2) refused();
    }
    a.fontName = ini.text(section, "FontName", "Arial");
    // The suffix goes together with its blank, so "Arial Cyr" becomes "Arial".
    if (a.fontName.endsWith(QLatin1String(" Cyr"), Qt::CaseInsensitive)) a.fontName.chop(4);
    a.fontSize = ini.single(section, "FontSize", "6");
    if (!(a.fontSize >= 1 && a.fontSize <= 2160)) refused();
    a.bold = ini.flag(section, "FontBold", "0");
    a.italic = ini.flag(section, "FontItalic", "0");
    a.strikethru = ini.flag(section, "FontStrikethru", "0");
    a.underline = ini.flag(section, "FontUnderline", "0");
    a.foreColor = ini.colour(section, "ForeColor", "0");
    // For a label the entry is not read, and backColor keeps the value the record started with.
    if (!label) a.backColor = ini.colour(section, "BackColor", "0");
    a.place = readRect(ini, section);
}

void readTextAreas(const SkinIni& ini, FrameLook& f, const StageInput& input) {
    readTextKeys(ini, "Display", f.display, true);

    f.memo.visible = ini.visible("DisplayMemo", "Visible");
    if (f.memo.visible) readTextKeys(ini, "DisplayMemo", f.memo, true);

    f.tape.visible = ini.visible("ListBox", "Visible");
    // A width of 0 would leave the tape unaligned; reports must not depend on how the
    // skin was reached, so a hidden tape takes the built-in width then.
    f.TapeWidth = input.tapeWidth != 0 ? input.tapeWidth : 24;
    if (f.tape.visible) {
        f.TapeWidth = ini.whole("ListBox", "Space", "0");
        if (f.TapeWidth < 0 || f.TapeWidth > 255) refused();
        f.tape.appearance = ini.small("ListBox", "Appearance", "0");
        readTextKeys(ini, "ListBox", f.tape, false);
    }

    f.words.visible = ini.visible("Label", "Visible");
    if (f.words.visible) readTextKeys(ini, "Label", f.words, true);
}

// A stage's keys in their turns, from the key table's column; each key's section and states
// come from its row too.
constexpr std::size_t stageSize(int stage) {
    std::size_t n = 0;
    for (const KeyRow& row : kKeyTable)
        n += row.skin.stage == stage;
    return n;
}

template <int Stage> constexpr std::array<KeyId, stageSize(Stage)> keysOfStage() {
    std::array<KeyId, stageSize(Stage)> keys{};
    // The index comes from the turn, so the order of the table's rows does not matter: stage 2,
    // turn 3 lands in kStage2[2].
    for (const KeyRow& row : kKeyTable)
        if (row.skin.stage == Stage) keys[std::size_t(row.skin.turn - 1)] = row.key;
    return keys;
}

// Every key is in stage 1, 2 or 3, and each stage's turns run from 1 without a gap or a
// second key on the same turn.
constexpr bool everyKeyOnce() {
    for (int stage = 1; stage <= 3; ++stage) {
        std::array<int, kKeyCount> taken{};
        for (const KeyRow& row : kKeyTable)
            if (row.skin.stage == stage) {
                // With n rows in a stage, turns that lie between 1 and n and never repeat must
                // fill the whole range, so no separate test for gaps is needed.
                if (row.skin.turn < 1 || row.skin.turn > stageSize(stage)) return false;
                if (++taken[std::size_t(row.skin.turn - 1)] != 1) return false;
            }
    }
    // A row whose stage is not 1, 2 or 3 is counted in none of these terms.
    return stageSize(1) + stageSize(2) + stageSize(3) == kKeyCount;
}
static_assert(everyKeyOnce());

// These arrays last as long as the program, so the spans stageKeys returns into them stay valid.
constexpr auto kStage1 = keysOfStage<1>();
constexpr auto kStage2 = keysOfStage<2>();
constexpr auto kStage3 = keysOfStage<3>();

} // namespace

FrameLook readFrame(const SkinIni& ini, const StageInput& input) {
    FrameLook f;
    // The sheets' size; the buffers take it, the sheets themselves are never scaled.
    const int sheetWidth = platform::scaleToTwips(ini.whole("FormSize", "BigWidth", "100"));
    const int sheetHeight = platform::scaleToTwips(ini.whole("FormSize", "BigHeight", "100"));
    // Only the sign is tested here; the upper limit on the same two entries is left to checkSize
    // below, after the view sizes are worked out.
    if (sheetWidth < 0 || sheetHeight < 0) refused();

    // A reference into the returned record, so what is charged here still counts when keys are cut
    // from these sheets later.
    PixelBudget& budget = f.sheets.budget; // a new skin: nothing counted yet
    f.sheets.sheet[StateSheets::Default] = picture(ini, "Graphics", "Default", budget);
    f.sheets.sheet[StateSheets::Hover] = picture(ini, "Graphics", "Hover", budget);
    f.sheets.sheet[StateSheets::Select] = picture(ini, "Graphics", "Select", budget);
    f.sheets.sheet[StateSheets::Enable] = picture(ini, "Graphics", "Enable", budget);
    // QImage shares its pixels until one copy is changed, so the background needs no second charge
    // to the budget.
    f.background = f.sheets.sheet[StateSheets::Default];

    f.SmallViewHeight = viewSize(ini, "SmallHeight", input.frameHeight);
    f.SmallViewWidth = viewSize(ini, "SmallWidth", input.frameWidth);
    f.BigViewHeight = viewSize(ini, "BigHeight", input.frameHeight);
    f.BigViewWidth = viewSize(ini, "BigWidth", input.frameWidth);
    const bool big = input.bigView == 1;
    f.windowHeight = big ? f.BigViewHeight : f.SmallViewHeight;
    f.windowWidth = big ? f.BigViewWidth : f.SmallViewWidth;

    // Read again without the frame: the background covers the client area, while the view sizes
    // above include the border.
    f.backgroundHeight = platform::scaleToTwips(ini.whole("FormSize", "BigHeight", "100"));
    f.backgroundWidth = platform::scaleToTwips(ini.whole("FormSize", "BigWidth", "100"));
    checkSize(f.backgroundHeight);
    checkSize(f.backgroundWidth);

    f.CornerRoundY = ini.whole("FormSize", "RoundY", "0");
    f.CornerRoundX = ini.whole("FormSize", "RoundX", "0");
    if (f.CornerRoundY < 0 || f.CornerRoundY > kTwipsMax || f.CornerRoundX < 0 || f.CornerRoundX > kTwipsMax)
        refused();

    f.opbTop = twiceView(f.BigViewHeight);
    f.opbLeft = twiceView(f.BigViewWidth);

    f.cornerVisible = ini.visible("Animation", "Visible");
    // The key's first letter is the Cyrillic U+0421, not the Latin C it resembles; with the Latin
    // letter the lookup would use another key.
    f.AnimCheckInterval = ini.small("Animation", "\u0421heck", "10000");
    // small already stops at 32767, so for the two animation intervals this can refuse negative
    // values only; KeySleep, read as a whole, can also pass the upper limit.
    checkInterval(f.AnimCheckInterval);
    f.AnimProbability = ini.small("Animation", "Probability", "50");
    f.AnimFrameInterval = ini.small("Animation", "Interval", "100");
    checkInterval(f.AnimFrameInterval);
    f.cornerFrames.reserve(11);
    if (!f.cornerVisible) {
        // The list has 11 frames in either case, so its length does not tell whether the animation
        // is shown.
        for (int i = 0; i < 11; ++i)
            f.cornerFrames.append(placeholderPicture());
        f.cornerPlace = kHiddenPlace;
    } else {
        // Entries run from File1 to File11. The temporary name lives until the full expression
        // ends, so its pointer is valid throughout the call.
        for (int n = 1; n <= 11; ++n)
            f.cornerFrames.append(
                picture(ini, "Animation", QByteArray("File" + QByteArray::number(n)).constData(), budget));
        f.cornerPlace = readRect(ini, "Animation");
    }

    f.KeySleep = ini.whole("Other", "KeySleep", "100");
    checkInterval(f.KeySleep);

    f.bottomStrip = readStrip(ini, "HorizontalPicture", budget);
    f.sideStrip = readStrip(ini, "VerticallyPicture", budget);

    readTextAreas(ini, f, input);
    return f;
}

KeyLook readKey(const SkinIni& ini, StateSheets& sheets, KeyId id) {
    const KeyRow& row = keyRow(id);
    KeyLook key;
    key.key = id;
    key.pictures.reserve(row.states);
    key.visible = ini.visible(row.section, "Visible");
    // A hidden key still gets one picture for each of its states, but its rectangle is not read
    // and nothing is charged to the budget.
    if (!key.visible) {
        for (int i = 0; i < row.states; ++i)
            key.pictures.append(placeholderPicture());
        return key;
    }
    // Kept in pixels, since the cut below needs them; the twips made from them serve the window's
    // limits and the key's place.
    const std::int32_t height = ini.whole(row.section, "Height", "1");
    const std::int32_t left = ini.whole(row.section, "Left", "0");
    const std::int32_t top = ini.whole(row.section, "Top", "0");
    const std::int32_t width = ini.whole(row.section, "Width", "1");
    key.place = {platform::scaleToTwips(height), platform::scaleToTwips(left), platform::scaleToTwips(top),
                 platform::scaleToTwips(width)};
    checkSize(key.place.height);
    checkPlace(key.place.left);
    checkPlace(key.place.top);
    checkSize(key.place.width);
    const QRect cut(left, top, width, height);
    for (int s = 0; s < row.states; ++s) {
        // A cut is never larger than the sheet it is cut from, and is counted before it is made.
        const QImage& sheet = sheets.sheet[std::size_t(s)];
        // Only the size is compared, not the position: on a sheet 200 wide, a key 50 wide at left
        // 180 is accepted, with 20 columns from the sheet and 30 in the grey of cutPicture.
        if (width > sheet.width() || height > sheet.height()) refused();
        // Each state is charged: a 50 x 20 key with 4 states takes 1000 pixels four times.
        sheets.budget.take(width, height);
        key.pictures.append(cutPicture(sheet, cut));
    }
    return key;
}

QList<KeyLook> readKeys(const SkinIni& ini, StateSheets& sheets, std::span<const KeyId> ids) {
    QList<KeyLook> keys;
    keys.reserve(qsizetype(ids.size()));
    for (KeyId id : ids)
        keys.append(readKey(ini, sheets, id));
    return keys;
}

Look readStageOne(const SkinIni& ini, const StageInput& input) {
    Look look;
    // The frame has to be read first, because the keys are cut from its sheets and go on charging
    // its budget.
    look.frame = readFrame(ini, input);
    look.keys = readKeys(ini, look.frame->sheets, stageKeys(1));
    return look;
}

Look readKeyStage(const SkinIni& ini, StateSheets& sheets, int stage) {
    // The frame stays unset here; the sheets belong to the caller, and their budget is changed by
    // the cuts.
    Look look;
    look.keys = readKeys(ini, sheets, stageKeys(stage));
    return look;
}

std::span<const KeyId> stageKeys(int stage) {
    switch (stage) {
    case 1:
        return kStage1;
    case 2:
        return kStage2;
    // A stage number other than 1 or 2 gives the keys of stage 3.
    default:
        return kStage3;
    }
}

} // namespace skin
