#pragma once

#include <array>

#include "engine/ui/Box.h"

namespace engine {

class Image;
struct SpriteArt;

/// The up to nine rectangles that draw an image.
class ImagePatches {
public:
    struct Patch {
        Box area;
        Box source;  ///< Fractions of the picture, y up.
    };

    float pixelsPerUnit;  ///< Of the picture as it is shown; of its corners when it is nine-sliced.

    /// `nativeDensity` is the canvas's pixels to a unit for a sprite at its own size.
    ImagePatches(const Image& image, const SpriteArt& art, const Box& box, float nativeDensity);

    const Patch* begin() const { return patches.data(); }
    const Patch* end() const { return patches.data() + count; }

private:
    void Slice(const SpriteArt& art, const Box& box, float fill);
    void AddWhole(const Image& image, Vec2 pictureSize, const Box& box);

    std::array<Patch, 9> patches;
    std::size_t count = 0;
};

}  // namespace engine
