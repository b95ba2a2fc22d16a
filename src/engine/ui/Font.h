#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Box.h"

namespace engine {

class Assets;

/// One character as a distance field, which can be drawn at any size and with any outline.
/// Lengths are in ems: fractions of the font's size.
struct Glyph {
    static constexpr int kPixelsPerEm = 64;
    static constexpr float kReachOutside = 14.0f / kPixelsPerEm;  ///< From the edge to where it reads 0.
    static constexpr float kReachInside = 5.0f / kPixelsPerEm;    ///< From the edge to where it reads 255.

    std::size_t index = 0;  ///< Counts the font's glyphs in the order they were made.
    float advance = 0;
    Box box;  ///< Of the field, from the pen.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> field;  ///< Rows from the top down; empty for a space.
};

/// The typeface of all text, from the system's font packages. Glyphs are made on first use.
class Font {
public:
    /// Throws AssetError when no font is installed.
    static Font Load(Assets& assets, const std::string& name);
    ~Font();

    /// From the first face that has the character; else the mark for an unknown one.
    const Glyph& GlyphOf(char32_t character) const;
    float CapitalHeight() const { return capitalHeight; }  ///< In ems.

private:
    struct Faces;

    Font();

    std::unique_ptr<Faces> faces;
    float capitalHeight = 0;
    mutable std::map<char32_t, Glyph> glyphs;
};

}  // namespace engine
