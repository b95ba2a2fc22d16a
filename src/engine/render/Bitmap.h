#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Assets;

/// An image in main memory: 8-bit red, green, blue and straight alpha, rows from the top down.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Decodes a PNG or JPEG file. Throws AssetError.
    static Bitmap Load(Assets& assets, const std::string& name);
    static Bitmap Filled(int width, int height, Color color);

    /// The pixel `x` from the left and `y` from the top; beyond an edge, the nearest one.
    Color At(int x, int y) const;

    /// False when the file could not be written.
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
