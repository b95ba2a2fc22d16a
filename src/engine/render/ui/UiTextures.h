#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/Box.h"

namespace engine {

class Image;
class QuadBatch;
struct Glyph;

/// The GPU's copies of what the interface shows, made on first use. Glyphs and small sprites share one
/// atlas; large pictures and changing frames have textures of their own.
class UiTextures {
public:
    struct Region {
        const gl::Texture* texture;
        Box coordinates;  ///< At the picture's bottom left and top right corners.

        /// The coordinates of a part that is given in fractions of the picture.
        Box Part(const Box& part) const { return {coordinates.At(part.min), coordinates.At(part.max)}; }
    };

    /// `batch` is flushed before anything that it may refer to is overwritten.
    explicit UiTextures(QuadBatch& batch);

    /// A copy reduced to suit a picture that is shown `shrinkage` times smaller than its pixels. That looks
    /// as good as mipmaps, and costs a software rasteriser less.
    Region OfPicture(const Bitmap& bitmap, float shrinkage);
    Region OfGlyph(const Glyph& glyph);
    Region OfFrame(const Image& image);

    /// Frees the frames of images that are gone.
    void DropUnusedFrames();

private:
    struct Frame {
        Ref<const Image> image;
        glm::ivec2 size;
        gl::Texture texture;
        std::uint64_t version;
    };

    Region Pack(const Bitmap& bitmap);
    glm::ivec2 Reserve(glm::ivec2 size);
    void EmptyAtlas();

    QuadBatch& batch;
    gl::Texture atlas;
    int atlasHeight;
    /// The top of what is taken, from the left: each step begins at its x and lasts until the next.
    std::vector<glm::ivec2> skyline{{0, 0}};
    std::map<std::pair<const Bitmap*, int>, Region> pictures;  ///< By how often each was halved.
    std::vector<std::optional<Region>> glyphs;
    std::list<gl::Texture> largePictures;
    std::list<Frame> frames;
};

}  // namespace engine
