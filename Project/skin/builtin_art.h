#pragma once
// The nine built-in picture lists of the calculator window: the pictures of the
// built-in look, drawn in code once per run and never changed afterwards.
//   imgDefMain (1, 238 x 438)  imgDefNiz (1, 239 x 11)  imgDefUgol (11, 76 x 16)
//   imgDefMinClose (6, 17 x 17)  imgDefMemo1234 (16, 22 x 8)  imgDefMenuUpr (18, 24 x 12)
//   imgDefK (54, 40 x 40; picture 4 is 41 x 40)  imgDefSmall (39, 32 x 32)
//   ImgDefUndoRedo (6, 40 x 26)
#include "calculator/key_table.h"
#include "platform/ui/picture_list.h"
#include "skin/art_cache.h"

#include <QByteArray>
#include <QString>

// The nine lists in the order above.
constexpr int kArtLists = static_cast<int>(kBuiltinLists);
ArtImages drawBuiltinArt();
// The lists and picture sizes above: what a cache must hold to be used.
ArtShape builtinArtShape();
// The art from the cache at `path` when it is whole and of `key`, else drawn anew and
// the cache rewritten (a cache that cannot be written is no error).
ArtImages loadOrDrawArt(const QString& path, const QByteArray& key);
// Where the drawn art is kept between runs, and what it depends on: the program's
// build (its file) and the user's decimal sign, which two keys show.
QString artCachePath();
QByteArray artCacheKey();

struct BuiltinArt {
    platform::PictureList imgDefMain, imgDefNiz, imgDefUgol, imgDefMinClose, imgDefMemo1234, imgDefMenuUpr,
        imgDefK, imgDefSmall, ImgDefUndoRedo;

    // Made on first use (a GUI application must exist): from the cache when it is
    // current, else drawn; then shared by every look.
    static const BuiltinArt& instance();
    // Writes the cache of art this run drew, once: called after the window's first paint,
    // and at the latest when the application ends. Nothing when the art came from the cache.
    static void keepDrawnArt();
    const platform::PictureList& list(BuiltinList which) const;

  private:
    BuiltinArt();
};
