/*
 * Produces the nine lists of key and background pictures, either read back from a disk cache or
 * drawn in code, and holds them as pixmaps for the whole run. The first call of instance() decides
 * which: an empty result from loadArtCache leads to drawing, and the drawn images wait in memory
 * until keepDrawnArt writes them. List order and picture order must agree between the drawing
 * code, the expected shape and the two pointer tables, since pictures are later found by list and
 * number alone.
 */
#include "skin/builtin_art.h"

#include "skin/art_painter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QPixmap>
#include <QStandardPaths>
#include <optional>

using namespace skin_art;

namespace {

// Falls back to a point, so the two keys that show the sign and the cache key never get an empty
// one.
QString decimalSign() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QStringLiteral(".") : point;
}

} // namespace

// The generic cache location carries no application name, so the folder is added here.
QString artCachePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Tallimo/builtin-art.bin");
}

// A change in any part makes a different key: a rebuilt program alters the size or modification
// time, and a switch from "." to "," alters the sign. The Qt version counts as well.
QByteArray artCacheKey() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return (program.absoluteFilePath() + QLatin1Char('|') + QString::number(program.size()) +
            QLatin1Char('|') + QString::number(program.lastModified().toMSecsSinceEpoch()) +
            QLatin1Char('|') + decimalSign() + QLatin1Char('|') + QStringLiteral(QT_VERSION_STR))
        .toUtf8();
}

// The order of the push_back calls sets each picture's number within its list, counted from 1.
// Adding or moving a key shifts the numbers after it, and builtinArtShape must change with the
// counts and sizes here.
ArtImages drawBuiltinArt() {
    ArtImages out(kArtLists);
    out[0].push_back(background(238, 438));
    out[1].push_back(bottomStrip(239, 11));
    for (int frame = 1; frame <= 11; ++frame)
        out[2].push_back(cornerFrame(76, 16, frame, 11));

    const State three[] = {State::Rest, State::Hover, State::Pressed};
    const State four[] = {State::Rest, State::Hover, State::Pressed, State::OnHover};

    for (Glyph g : {Glyph::Minimize, Glyph::Close})
        for (State s : three)
            out[3].push_back(windowKey(17, 17, g, s));

    // Four states per register: register 2 takes pictures 5 to 8, its hover picture being 6.
    for (int reg = 1; reg <= 4; ++reg)
        for (State s : four)
            out[4].push_back(registerSelector(22, 8, reg, s));

    for (const char* text : {"M+", "M\u2212", "M\u00d7", "M\u00f7", "MC", "MR"})
        for (State s : three)
            out[5].push_back(memoryKey(24, 12, QString::fromUtf8(text), s));

    // The big keys in list order: 0 to 9, the point and equals, then + - * / and the two clears.
    const KeyLabel big[] = {
        {Family::Digit, Glyph::Text, QStringLiteral("0"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("1"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("2"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("3"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("4"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("5"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("6"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("7"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("8"), 19},
        {Family::Digit, Glyph::Text, QStringLiteral("9"), 19},
        {Family::Digit, Glyph::Text, decimalSign(), 22},
        {Family::Equals, Glyph::Text, QStringLiteral("="), 22},
        {Family::Operator, Glyph::Text, QStringLiteral("+"), 22},
        {Family::Operator, Glyph::Text, QStringLiteral("\u2212"), 22},
        {Family::Operator, Glyph::Text, QStringLiteral("\u00d7"), 22},
        {Family::Operator, Glyph::Text, QStringLiteral("\u00f7"), 22},
        // clear the entry, clear all
        {Family::Clear, Glyph::Text, QStringLiteral("CE"), 13},
        {Family::Clear, Glyph::Text, QStringLiteral("AC"), 13},
    };
    int n = 0;
    for (const KeyLabel& label : big)
        for (State s : three) {
            // Counted before use, so n is the picture's number from 1. Picture 4 is the resting
            // "1", after the three of "0", and is one pixel wider; shape[6][3] in builtinArtShape
            // says the same counted from 0.
            ++n;
            out[6].push_back(keyCap(n == 4 ? 41 : 40, 40, label, s, false));
        }

    // The small keys: the three switches first (four pictures each), then nine keys of three.
    const KeyLabel switches[] = {
        {Family::Tool, Glyph::Pin, {}, 0},
        {Family::Tool, Glyph::View, {}, 0},
        {Family::Tool, Glyph::Cash, {}, 0},
    };
    // These fill pictures 1 to 12, so the nine keys below start at 13: "%", the fourth of them,
    // has 22 to 24, and the list ends at 12 + 27 = 39.
    for (const KeyLabel& label : switches)
        for (State s : four)
            out[7].push_back(keyCap(32, 32, label, s, true));
    const KeyLabel small[] = {
        {Family::Tool, Glyph::Text, decimalSign() + QStringLiteral("00"), 12},
        {Family::Tool, Glyph::Report, {}, 0},
        {Family::Tool, Glyph::ClearTape, {}, 0},
        {Family::Function, Glyph::Text, QStringLiteral("%"), 14},
        {Family::Function, Glyph::Backspace, {}, 0},
        {Family::Function, Glyph::Text, QStringLiteral("\u221ax"), 13},
        {Family::Function, Glyph::Text, QStringLiteral("x\u00b2"), 13},
        {Family::Function, Glyph::Text, QStringLiteral("1/x"), 12},
        {Family::Function, Glyph::Text, QStringLiteral("\u00b1"), 17},
    };
    for (const KeyLabel& label : small)
        for (State s : three)
            out[7].push_back(keyCap(32, 32, label, s, false));

    for (Glyph g : {Glyph::Undo, Glyph::Redo})
        for (State s : three)
            out[8].push_back(keyCap(40, 26, {Family::Function, g, {}, 0}, s, false));
    return out;
}

// Each entry is one list, with a size for each picture: 18 big keys in three states give the 54 of
// list 6.
ArtShape builtinArtShape() {
    auto same = [](int count, int w, int h) { return std::vector<QSize>(std::size_t(count), QSize(w, h)); };
    ArtShape shape = {same(1, 238, 438), same(1, 239, 11), same(11, 76, 16), same(6, 17, 17), same(16, 22, 8),
                      same(18, 24, 12),  same(54, 40, 40), same(39, 32, 32), same(6, 40, 26)};
    shape[6][3] = QSize(41, 40);
    return shape;
}

// Saves at once after drawing, unlike the constructor below, which puts the write off.
ArtImages loadOrDrawArt(const QString& path, const QByteArray& key) {
    ArtImages images = loadArtCache(path, key, builtinArtShape());
    if (images.empty()) {
        images = drawBuiltinArt();
        saveArtCache(path, key, images);
    }
    return images;
}

namespace {

// Art drawn in this run and not yet cached: written once the window has shown, so that the
// first start does not wait for the disk.
struct UnsavedArt {
    QString path;
    QByteArray key;
    ArtImages images;
};
// An empty optional means nothing waits to be written. The static is made on the first call, so it
// exists whenever the constructor or keepDrawnArt asks for it.
std::optional<UnsavedArt>& unsavedArt() {
    static std::optional<UnsavedArt> art;
    return art;
}

} // namespace

BuiltinArt::BuiltinArt() {
    // Same order as the images from drawBuiltinArt and as the table in list().
    platform::PictureList* lists[kArtLists] = {&imgDefMain,     &imgDefNiz,      &imgDefUgol,
                                               &imgDefMinClose, &imgDefMemo1234, &imgDefMenuUpr,
                                               &imgDefK,        &imgDefSmall,    &ImgDefUndoRedo};
    const QString path = artCachePath();
    const QByteArray key = artCacheKey();
    ArtImages images = loadArtCache(path, key, builtinArtShape());
    if (images.empty()) {
        images = drawBuiltinArt();
        // A copy, not a move, because the loop below still needs the images; QImage shares its
        // pixels, so they are not duplicated.
        unsavedArt() = UnsavedArt{path, key, images};
        // A run that ends before its first paint still keeps what it drew.
        qAddPostRoutine(&BuiltinArt::keepDrawnArt);
    }
    for (int i = 0; i < kArtLists; ++i)
        for (const QImage& image : images[i])
            lists[i]->add(QPixmap::fromImage(image));
}

// Runs from both the first paint and the application's end; whichever comes first writes, then the
// reset releases the images and turns later calls into no-ops.
void BuiltinArt::keepDrawnArt() {
    std::optional<UnsavedArt>& art = unsavedArt();
    if (!art) return;
    saveArtCache(art->path, art->key, art->images);
    art.reset();
}

// The value of `which` is the index itself, so it must lie between 0 and kArtLists - 1.
const platform::PictureList& BuiltinArt::list(BuiltinList which) const {
    const platform::PictureList* lists[kArtLists] = {&imgDefMain,     &imgDefNiz,      &imgDefUgol,
                                                     &imgDefMinClose, &imgDefMemo1234, &imgDefMenuUpr,
                                                     &imgDefK,        &imgDefSmall,    &ImgDefUndoRedo};
    return *lists[static_cast<int>(which)];
}

// Looks keep plain pointers to these pixmaps, so the lists must neither be destroyed nor altered
// once made.
const BuiltinArt& BuiltinArt::instance() {
    // Kept for the whole run; reachable, so never reported as a leak.
    static const BuiltinArt* art = new BuiltinArt;
    return *art;
}
