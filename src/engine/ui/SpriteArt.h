#pragma once

#include <string>

#include "engine/ui/Box.h"

namespace engine {

class Assets;
struct Bitmap;

/// What a sprite's name stands for.
struct SpriteArt {
    const Bitmap* bitmap = nullptr;
    Insets borders;  ///< In pixels; all zero for a sprite that is drawn whole.

    /// `name` is a sprite's. Throws AssetError.
    static SpriteArt Load(Assets& assets, const std::string& name);

    Vec2 Size() const;  ///< In pixels.
};

}  // namespace engine
