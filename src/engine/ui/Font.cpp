/*
 * Turns characters into distance-field glyphs through FreeType and caches them by character. The
 * constructor opens those of the listed font files that it can and measures a capital H. GlyphOf
 * renders a character not yet cached at twice the field's resolution, and MakeField converts that
 * picture and averages it down. The picture lives in a face's slot that a later render may
 * overwrite, so it has to be used up before the next is asked for.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Assets.h"
#include "engine/ui/DistanceField.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

/// In order of preference.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

constexpr int kOversampling = 2;
constexpr int kFinePixelsPerEm = Glyph::kPixelsPerEm * kOversampling;
// Comes to 28 fine pixels, 14/64 of an em at 128 to the em, which leaves room for the field to
// fall to 0 all round.
constexpr int kFineMargin = static_cast<int>(Glyph::kReachOutside * kFinePixelsPerEm);

// FreeType measures in 64ths of a pixel, so 8192 of them make one em here.
float ToEms(FT_Pos sixtyFourths) {
    return static_cast<float>(sixtyFourths) / (64 * kFinePixelsPerEm);
}

/// Gives `glyph` the distance field of the picture in `slot`.
void MakeField(const FT_GlyphSlotRec& slot, Glyph& glyph) {
    const FT_Bitmap& picture = slot.bitmap;
    const auto columns = static_cast<int>(picture.width);
    const auto rows = static_cast<int>(picture.rows);
    // The extra pixel makes up for the halving that rounds down: 41 columns need 41 + 56 = 97 fine
    // ones, and 97 / 2 + 1 = 49 gives 98.
    glyph.width = (columns + 2 * kFineMargin) / kOversampling + 1;
    glyph.height = (rows + 2 * kFineMargin) / kOversampling + 1;
    const Vec2 topLeft =
        Vec2(slot.bitmap_left - kFineMargin, slot.bitmap_top + kFineMargin) / float{kFinePixelsPerEm};
    const Vec2 size = Vec2(glyph.width, glyph.height) / float{Glyph::kPixelsPerEm};
    glyph.box = {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}};

    const int fineWidth = glyph.width * kOversampling;
    std::vector<float> coverage(static_cast<std::size_t>(fineWidth * glyph.height * kOversampling));
    for (int y = 0; y < rows; ++y) {
        float* row = coverage.data() + (y + kFineMargin) * fineWidth + kFineMargin;
        for (int x = 0; x < columns; ++x) row[x] = picture.buffer[y * picture.pitch + x] / 255.0f;
    }

    const std::vector<float> distances = SignedDistances(coverage, fineWidth);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const float* fine = distances.data() + (y * fineWidth + x) * kOversampling;
            const float ems =
                (fine[0] + fine[1] + fine[fineWidth] + fine[fineWidth + 1]) / (4 * kFinePixelsPerEm);
            // Distances grow outwards, so the value falls from 1 inside to 0 outside. The edge
            // itself gives 14/19, stored as 188.
            const float value = (Glyph::kReachOutside - ems) / (Glyph::kReachOutside + Glyph::kReachInside);
            glyph.field.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)));
        }
    }
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;  ///< Owns the faces.
    std::vector<FT_Face> list;

    ~Faces() { FT_Done_FreeType(library); }

    /// The picture of a character from the first face that has one, good until the next call.
    const FT_GlyphSlotRec* Render(char32_t character) const {
        for (const FT_Face face : list) {
            const FT_UInt index = FT_Get_Char_Index(face, character);
            // Index 0 means that the face lacks the character, and a nonzero result from loading
            // is an error; either way the next face is tried.
            if (index && !FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return face->glyph;
        }
        return nullptr;
    }
};

Font::Font() : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library)) throw AssetError(kFontFiles[0], "FreeType did not start");
    for (const char* file : kFontFiles) {
        FT_Face face = nullptr;
        if (FT_New_Face(faces->library, file, 0, &face)) continue;
        if (!FT_Set_Pixel_Sizes(face, 0, kFinePixelsPerEm)) faces->list.push_back(face);
    }
    const FT_GlyphSlotRec* capital = faces->Render('H');
    if (!capital) throw AssetError(kFontFiles[0], "missing or damaged; install fonts-league-spartan");
    capitalHeight = ToEms(capital->metrics.horiBearingY);
}

Font::~Font() = default;

Font Font::Load(Assets&, const std::string&) {
    return {};
}

const Glyph& Font::GlyphOf(char32_t character) const {
    if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;

    const FT_GlyphSlotRec* slot = faces->Render(character);
    if (!slot) slot = faces->Render(utf8::kReplacement);
    if (!slot) slot = faces->Render('?');

    Glyph& glyph = glyphs[character];
    glyph.index = glyphs.size() - 1;
    if (!slot) return glyph;
    glyph.advance = ToEms(slot->advance.x);
    if (slot->bitmap.width > 0) MakeField(*slot, glyph);
    return glyph;
}

}  // namespace engine
