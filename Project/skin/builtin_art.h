#pragma once
// The nine built-in picture lists of the calculator window: the pictures of the
// built-in look, drawn in code once per run and never changed afterwards.
//   imgDefMain (1, 238 x 438)  imgDefNiz (1, 239 x 11)  imgDefUgol (11, 76 x 16)
//   imgDefMinClose (6, 17 x 17)  imgDefMemo1234 (16, 22 x 8)  imgDefMenuUpr (18, 24 x 12)
//   imgDefK (54, 40 x 40; picture 4 is 41 x 40)  imgDefSmall (39, 32 x 32)
//   ImgDefUndoRedo (6, 40 x 26)
#include "platform/ui/picture_list.h"

struct BuiltinArt {
    platform::PictureList imgDefMain, imgDefNiz, imgDefUgol, imgDefMinClose, imgDefMemo1234, imgDefMenuUpr,
        imgDefK, imgDefSmall, ImgDefUndoRedo;

    // Drawn on first use (a GUI application must exist), then shared by every look.
    static const BuiltinArt& instance();

private:
    BuiltinArt();
};
