/*
 * Splits an image into pairs of an area to draw and the part of the picture that goes there. A
 * stretched picture with borders becomes a grid of up to nine patches; any other image becomes
 * one. Both ways settle pixelsPerUnit as they go, and a higher value draws the borders smaller.
 */
#include "engine/ui/ImagePatches.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteArt.h"

namespace engine {

ImagePatches::ImagePatches(const Image& image, const SpriteArt& art, const Box& box, float nativeDensity)
    : pixelsPerUnit(nativeDensity / image.borderScale) {
    // Leaves no patches for an empty image, and keeps the divisions by box size and fill below
    // from meeting zero.
    if (!(image.fillAmount > 0 && box.Size().x > 0 && box.Size().y > 0)) return;
    const Insets& borders = art.borders;
    const bool sliced = borders.left + borders.top + borders.right + borders.bottom > 0;
    if (sliced && image.fit == Image::Fit::Stretch) {
        Slice(art, box, Clamp01(image.fillAmount));
    } else {
        AddWhole(image, art.Size(), box);
    }
}

void ImagePatches::Slice(const SpriteArt& art, const Box& box, float fill) {
    const Vec2 low{art.borders.left, art.borders.bottom};
    const Vec2 high{art.borders.right, art.borders.top};
    // A picture sliced one way only, such as a ribbon, keeps the shape of its ends.
    if (low.y + high.y == 0) pixelsPerUnit = art.Size().y / box.Size().y;
    // The density at which two opposite borders just fill the box; anything lower would make them
    // overlap.
    const Vec2 needed = (low + high) / box.Size();
    pixelsPerUnit = std::max({pixelsPerUnit, needed.x, needed.y});

    // A bar too short for its two ends shrinks to a dot, and so stays inside a rounded frame.
    const float density = std::max(pixelsPerUnit, needed.x / fill);
    // With borders of 40 pixels in all, a box 100 wide, 2 pixels per unit and fill 0.1, density
    // becomes 0.4 / 0.1 = 4. The ends then take the whole 10 units, and a gap of 0.25 above and
    // below halves the height too.
    const float gap = (1 - pixelsPerUnit / density) / 2;
    const Box filled{box.At({0, gap}), box.At({fill, 1 - gap})};
    const Vec2 corners[] = {filled.min, filled.min + low / density, filled.max - high / density, filled.max};
    const Vec2 sources[] = {Vec2{0}, low / art.Size(), 1.0f - high / art.Size(), Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Box area{{corners[x].x, corners[y].y}, {corners[x + 1].x, corners[y + 1].y}};
            if (area.Size().x <= 0 || area.Size().y <= 0) continue;
            patches[count++] = {area, {{sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y}}};
        }
    }
}

void ImagePatches::AddWhole(const Image& image, Vec2 pictureSize, const Box& box) {
    const Vec2 density = pictureSize / box.Size();
    Vec2 areaShare{1};
    Vec2 sourceShare{1};
    // For a 200 by 100 picture in a square box of 100, density is (2, 1). Cover takes 1 and shows
    // the middle half of the picture's width; Contain takes 2 and uses the middle half of the
    // box's height.
    pixelsPerUnit = std::min(density.x, density.y);
    if (image.fit == Image::Fit::Cover) sourceShare = pixelsPerUnit / density;
    if (image.fit == Image::Fit::Contain) {
        pixelsPerUnit = std::max(density.x, density.y);
        areaShare = density / pixelsPerUnit;
    }

    const Vec2 fill{Clamp01(image.fillAmount), 1};
    const auto filledMiddle = [&](const Box& whole, Vec2 share) {
        // The start ignores the fill, so area and source lose the same share from the right and
        // the picture isn't squeezed.
        const Vec2 start = (1.0f - share) / 2.0f;
        return Box{whole.At(start), whole.At(start + share * fill)};
    };
    patches[count++] = {filledMiddle(box, areaShare), filledMiddle({Vec2{0}, Vec2{1}}, sourceShare)};
}

}  // namespace engine
