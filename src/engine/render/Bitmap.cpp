/*
 * Loads, fills, samples and saves images that share one layout: four bytes a pixel, without
 * padding between rows.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

#include "engine/core/Assets.h"

namespace engine {

Bitmap Bitmap::Load(Assets& assets, const std::string& name) {
    const std::string file = assets.Read(name);
    Bitmap bitmap;
    // Asking for kChannels makes the decoder add an opaque alpha where the file has none. The
    // pointer frees the decoded image even if copying it throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded{
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &bitmap.width, &bitmap.height, nullptr, kChannels),
        stbi_image_free};
    if (!decoded) throw AssetError(assets.PathOf(name), "not a readable PNG or JPEG image");
    bitmap.pixels.assign(decoded.get(), decoded.get() + bitmap.width * bitmap.height * kChannels);
    return bitmap;
}

Bitmap Bitmap::Filled(int width, int height, Color color) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(width * height * kChannels)};
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // Rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128.
        bitmap.pixels[i] = static_cast<std::uint8_t>(std::lround(Clamp01(color[i % kChannels]) * 255));
    }
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // Without pixels the upper bounds below would be -1, under the lower ones, which std::clamp
    // does not allow.
    if (pixels.empty()) return kClear;
    // In an image 4 wide and 2 high, (5, -1) becomes (3, 0), at byte 12.
    const std::uint8_t* pixel =
        &pixels[(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)) * kChannels];
    return Color{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.0f;
}

bool Bitmap::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(), width * kChannels) != 0;
}

}  // namespace engine
