#pragma once
// PixelBudget: the pixels one skin's pictures may hold together, counted before each one
// is decoded or cut: the four state sheets, the corner frames, the edge strips and every
// key's cuts of all three stages. A skin of the built-in look's size with every key shown
// (the skin Night, 244 x 463 pixels) holds 0.6 million pixels; the budget of 32 Mi pixels
// (128 MB at four bytes a pixel) is 55 times that, room for a skin drawn at seven times
// that width and height, taller than any screen, and it keeps a skin of huge keys from
// taking gigabytes at every start.
#include "platform/vb/vb_error.h"

#include <cstdint>

namespace skin {

class PixelBudget {
  public:
    static constexpr std::int64_t kSkinPixels = std::int64_t(32) << 20;

    // Counts a picture of width x height pixels (none for an empty size); VbError 7 (out
    // of memory) when the skin would then hold more than kSkinPixels, counting nothing.
    void take(std::int64_t width, std::int64_t height) {
        if (width <= 0 || height <= 0) return;
        const std::int64_t left = kSkinPixels - spent_;
        if (width > left || height > left / width) throw vb::VbError(vb::ErrOutOfMemory);
        spent_ += width * height;
    }
    std::int64_t spent() const { return spent_; }

  private:
    std::int64_t spent_ = 0;
};

} // namespace skin
