#include "engine/render/ui/UiTextures.h"

#include <stb_image_resize.h>

#include <algorithm>

#include "engine/render/Bitmap.h"
#include "engine/render/ui/QuadBatch.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 2048;  ///< The most that every ES 3 device allows.
/// The atlas begins this high, and grows by doubling as it fills, since a software rasteriser holds
/// every texel of it in memory.
constexpr int kFirstAtlasHeight = 512;
constexpr int kLargestPacked = 400;
constexpr int kMostHalvings = 4;
constexpr int kChannels = Bitmap::kChannels;
constexpr Box kWholeTexture{{0, 1}, {1, 0}};

Bitmap Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * kChannels))};
}

Bitmap Premultiplied(Bitmap bitmap) {
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += kChannels) {
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

Bitmap Halved(Bitmap bitmap, int times) {
    if (times == 0) return bitmap;
    Bitmap small = Blank(std::max(bitmap.width >> times, 1), std::max(bitmap.height >> times, 1));
    stbir_resize_uint8_generic(bitmap.pixels.data(), bitmap.width, bitmap.height, 0, small.pixels.data(),
                               small.width, small.height, 0, kChannels, STBIR_ALPHA_CHANNEL_NONE, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return small;
}

/// With its edge pixels repeated all round, so that filtering never reaches a neighbour in the atlas.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded = Blank(bitmap.width + 2, bitmap.height + 2);
    auto target = padded.pixels.begin();
    for (int y = -1; y <= bitmap.height; ++y) {
        for (int x = -1; x <= bitmap.width; ++x) {
            const int source =
                std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
            target = std::copy_n(bitmap.pixels.begin() + source * kChannels, kChannels, target);
        }
    }
    return padded;
}

}  // namespace

UiTextures::UiTextures(QuadBatch& batch)
    : batch(batch), atlas(kAtlasSize, kFirstAtlasHeight, GL_RGBA8), atlasHeight(kFirstAtlasHeight) {}

UiTextures::Region UiTextures::OfPicture(const Bitmap& bitmap, float shrinkage) {
    int halvings = 0;
    // Bilinear filtering shrinks by anything below two without skipping pixels.
    for (; shrinkage > 1.9f && halvings < kMostHalvings; shrinkage /= 2) ++halvings;
    const std::pair key{&bitmap, halvings};
    if (const auto known = pictures.find(key); known != pictures.end()) return known->second;

    const Bitmap copy = Halved(Premultiplied(bitmap), halvings);
    const bool large = std::max(copy.width, copy.height) > kLargestPacked;
    const Region region = large ? Region{&largePictures.emplace_back(copy), kWholeTexture} : Pack(copy);
    pictures.emplace(key, region);
    return region;
}

UiTextures::Region UiTextures::OfGlyph(const Glyph& glyph) {
    if (glyph.index >= glyphs.size()) glyphs.resize(glyph.index + 1);
    if (!glyphs[glyph.index]) {
        Bitmap bitmap{glyph.width, glyph.height, {}};
        for (const std::uint8_t value : glyph.field)
            bitmap.pixels.insert(bitmap.pixels.end(), kChannels, value);
        glyphs[glyph.index] = Pack(bitmap);
    }
    return *glyphs[glyph.index];
}

UiTextures::Region UiTextures::OfFrame(const Image& image) {
    const Bitmap& bitmap = *image.Frame();
    auto frame = std::ranges::find_if(frames, [&](const Frame& known) { return known.image == &image; });
    if (frame == frames.end()) {
        frame = frames.insert(
            frame, {image, {bitmap.width, bitmap.height}, gl::Texture{bitmap}, image.FrameVersion()});
    } else if (frame->version != image.FrameVersion()) {
        frame->texture.Update(0, 0, bitmap.width, bitmap.height, GL_RGBA, bitmap.pixels.data());
        frame->version = image.FrameVersion();
    }
    return {&frame->texture, kWholeTexture};
}

void UiTextures::DropUnusedFrames() {
    frames.remove_if([](const Frame& frame) {
        const Bitmap* bitmap = frame.image ? frame.image->Frame() : nullptr;
        return !bitmap || frame.size != glm::ivec2{bitmap->width, bitmap->height};
    });
}

UiTextures::Region UiTextures::Pack(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    const glm::ivec2 corner = Reserve({padded.width, padded.height});
    atlas.Update(corner.x, corner.y, padded.width, padded.height, GL_RGBA, padded.pixels.data());
    const Vec2 size{kAtlasSize, atlasHeight};
    const auto at = [&](int x, int y) { return Vec2{corner + 1 + glm::ivec2{x, y}} / size; };
    return {&atlas, {at(0, bitmap.height), at(bitmap.width, 0)}};
}

glm::ivec2 UiTextures::Reserve(glm::ivec2 size) {
    // The lowest place on the skyline, and of those the leftmost.
    std::optional<glm::ivec2> best;
    for (auto first = skyline.begin(); first != skyline.end() && first->x + size.x <= kAtlasSize; ++first) {
        int top = 0;
        for (auto step = first; step != skyline.end() && step->x < first->x + size.x; ++step)
            top = std::max(top, step->y);
        if (top + size.y <= atlasHeight && (!best || top < best->y)) best = glm::ivec2{first->x, top};
    }
    if (!best) {
        if (atlasHeight < kAtlasSize) {
            batch.Flush();
            atlasHeight *= 2;
            atlas = gl::Texture(kAtlasSize, atlasHeight, GL_RGBA8);
        }
        EmptyAtlas();
        return Reserve(size);
    }

    // The picture's top edge becomes the skyline between its sides.
    const int left = best->x;
    const int right = left + size.x;
    const auto beyond = [](int x) { return [x](const glm::ivec2& step) { return step.x > x; }; };
    const int heightOnTheRight = std::prev(std::ranges::find_if(skyline, beyond(right)))->y;
    std::erase_if(skyline, [&](const glm::ivec2& step) { return step.x >= left && step.x <= right; });
    auto step = skyline.insert(std::ranges::find_if(skyline, beyond(left)), {left, best->y + size.y});
    if (right < kAtlasSize) skyline.insert(std::next(step), {right, heightOnTheRight});
    return *best;
}

void UiTextures::EmptyAtlas() {
    batch.Flush();
    skyline = {{0, 0}};
    std::erase_if(pictures, [this](const auto& entry) { return entry.second.texture == &atlas; });
    std::ranges::fill(glyphs, std::nullopt);
}

}  // namespace engine
