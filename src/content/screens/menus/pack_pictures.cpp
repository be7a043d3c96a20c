#include "content/screens/menus/pack_pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace dravelin::screens {
namespace {

constexpr int kSize = 256;  // Pixels a side, about what the popup's frame shows.
constexpr int kMaxRows = 4;
constexpr int kPyramidWidth = 220;  // The bottom row, of any pack.
constexpr int kLargestBundle = 96;  // Pixels wide; a bundle is half as high as it is wide.
constexpr int kBundleGap = 4;
constexpr int kRim = 2;
constexpr int kBandShare = 5;  // The paper band round the middle of a bundle is a fifth of its width.
constexpr int kNoteLines = 5;  // Pixels between the edges of the notes drawn on a bundle's side.
constexpr Color kNote = Color::Hex(0x4CD07D);
constexpr Color kEdge = Color::Hex(0x23794A);
constexpr Color kBand = Color::Hex(0xF4F6F8);
// A tile of its own inside the popup's frame, which also hides what the frame shows when it has no picture.
constexpr Color kBackground = Color::Hex(0x161B23);

// Rows from the bottom up, as the texture wants them.
class Picture {
public:
    Picture() : pixels_(static_cast<size_t>(kSize * kSize * 4)) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) Set(x, y, kBackground);
        }
    }

    void Set(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
        const size_t at = static_cast<size_t>((y * kSize + x) * 4);
        pixels_[at] = static_cast<std::uint8_t>(c.r * 255);
        pixels_[at + 1] = static_cast<std::uint8_t>(c.g * 255);
        pixels_[at + 2] = static_cast<std::uint8_t>(c.b * 255);
        pixels_[at + 3] = 255;
    }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    std::vector<std::uint8_t> pixels_;
};

struct Bundle {
    int left, bottom, width, height;
};

// Green notes with a darker rim, lines where the notes lie on each other, and the band.
void PaintBundle(Picture& picture, const Bundle& bundle) {
    const int bandWidth = bundle.width / kBandShare;
    const int bandLeft = (bundle.width - bandWidth) / 2;
    for (int y = 0; y < bundle.height; ++y) {
        for (int x = 0; x < bundle.width; ++x) {
            const bool rim = x < kRim || y < kRim || x >= bundle.width - kRim || y >= bundle.height - kRim;
            const bool band = x >= bandLeft && x < bandLeft + bandWidth;
            Color color = kNote;
            if (rim) {
                color = kEdge;
            } else if (band) {
                color = kBand;
            } else if (y % kNoteLines == 0) {
                color = Lerp(kNote, kEdge, 0.35f);
            }
            picture.Set(bundle.left + x, bundle.bottom + y, color);
        }
    }
}

}  // namespace

std::shared_ptr<Texture> PackPicture(int rows) {
    static std::array<std::weak_ptr<Texture>, kMaxRows> painted;
    const int count = rows < 1 ? 1 : rows > kMaxRows ? kMaxRows : rows;
    std::weak_ptr<Texture>& slot = painted.at(static_cast<size_t>(count - 1));
    if (std::shared_ptr<Texture> kept = slot.lock()) return kept;

    Picture picture;
    const int width = std::min(kLargestBundle, (kPyramidWidth - (count - 1) * kBundleGap) / count);
    const int height = width / 2;
    const int firstRow = (kSize - (count * height + (count - 1) * kBundleGap)) / 2;
    for (int row = 0; row < count; ++row) {
        const int bundles = count - row;
        const int left = (kSize - (bundles * width + (bundles - 1) * kBundleGap)) / 2;
        for (int b = 0; b < bundles; ++b) {
            PaintBundle(picture,
                        {left + b * (width + kBundleGap), firstRow + row * (height + kBundleGap), width, height});
        }
    }
    std::shared_ptr<Texture> texture = Texture::FromPixels(kSize, kSize, picture.Pixels());
    slot = texture;
    return texture;
}

}  // namespace dravelin::screens
