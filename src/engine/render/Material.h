#pragma once

#include "engine/core/Color.h"

namespace engine {

struct Bitmap;

enum class Surface {
    Opaque,
    Blended,  ///< Shows what lies behind by its alpha, and casts no shadow.
    Water,    ///< Opaque, with its base map drifting over it as ripples.
};

/// How a part of a mesh looks. Vertex colours, `color` and the base map are multiplied together.
struct Material {
    Surface surface = Surface::Opaque;
    bool lit = true;  ///< An unlit surface glows in its own colour.
    bool doubleSided = false;
    Color color = kWhite;
    const Bitmap* baseMap = nullptr;  ///< An asset, repeated. May be none.
    Vec2 tiling{1, 1};                ///< Repeats of the base map for each unit of texture coordinate.
    Vec2 offset{0, 0};                ///< In repeats of the base map.
};

}  // namespace engine
