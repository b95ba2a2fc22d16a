/*
 * Finds the bitmap for a sprite's name, and its borders if the borders.json in the same folder has
 * an entry under the file's stem.
 */
#include "engine/ui/SpriteArt.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/JsonReader.h"

namespace engine {

SpriteArt SpriteArt::Load(Assets& assets, const std::string& name) {
    std::filesystem::path file = "images/" + name;
    if (!file.has_extension()) file += ".png";
    const Bitmap& bitmap = assets.Get<Bitmap>(file);
    const std::string table = file.parent_path() / "borders.json";
    if (!assets.Exists(table)) return {&bitmap, {}};

    const JsonReader entry = JsonReader::Open(assets, table)[file.stem().string()];
    if (!entry.Exists()) return {&bitmap, {}};
    const std::vector<JsonReader> sides = entry.Items();
    if (sides.size() != 4) entry.Fail("must list the left, top, right and bottom border");
    // The ranges for right and bottom end at what left and top leave over, so that opposite
    // borders cannot overlap: with left 40 of 64 pixels, right has 0 to 24.
    const int left = sides[0].Within(0, bitmap.width);
    const int top = sides[1].Within(0, bitmap.height);
    const Vec4 borders(left, top, sides[2].Within(0, bitmap.width - left),
                       sides[3].Within(0, bitmap.height - top));
    return {&bitmap, {borders.x, borders.y, borders.z, borders.w}};
}

Vec2 SpriteArt::Size() const {
    return Vec2(bitmap->width, bitmap->height);
}

}  // namespace engine
