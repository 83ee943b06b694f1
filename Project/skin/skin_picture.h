#pragma once
// Pictures of a skin: loading a picture file by its content, cutting a key's rectangle
// out of a state sheet pixel for pixel, and the placeholder picture of hidden keys.
#include "skin/pixel_budget.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace skin {

// The largest picture a skin may hold, in megabytes of decoded pixels.
inline constexpr int kPictureAllocationLimitMb = 256;
// The colour a cut shows where its rectangle reaches past the sheet.
inline constexpr QRgb kSheetGrey = 0xFFC0C0C0;

// Loads a BMP, GIF (first frame), JPEG, PNG or ICO (first image) by its content; the
// path must already be confined (skinFilePath). Throws VbError 481 for anything else (a
// metafile, a text, a damaged or oversized picture), 75 when the file cannot be opened
// as a regular file, 53 when it is gone, and 7 when its pixels would pass `budget` (the
// size its header gives is counted before the pixels are decoded).
QImage loadSkinPicture(const QString& path, PixelBudget* budget = nullptr);

// The `rect` of `sheet` (pixels, the sheet's own coordinates) at the same size; parts
// outside the sheet are kSheetGrey, and transparent parts of the sheet show it too.
QImage cutPicture(const QImage& sheet, const QRect& rect);

// A 1 x 1 white picture: what a hidden key shows in every state.
QImage placeholderPicture();

} // namespace skin
