#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/Bitmap.h"

struct th_dec_ctx;

namespace engine {

struct VideoClip;

/// Turns the frames of a clip into pictures. Going forward is cheap; going back starts over.
class VideoDecoder {
public:
    /// Throws AssetError.
    explicit VideoDecoder(const VideoClip& clip);

    std::size_t FrameCount() const;
    double FramesPerSecond() const { return framesPerSecond; }

    /// Makes Picture show frame `index`. False when it already did. Throws AssetError.
    bool MoveTo(std::size_t index);
    const Bitmap& Picture() const { return picture; }

private:
    void ConvertPicture();

    const VideoClip& clip;
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> context;
    double framesPerSecond = 0;
    glm::ivec2 cropOffset{0};  ///< Of the picture within the coded frame, which is padded to whole blocks.
    std::size_t framesDecoded = 0;
    Bitmap picture;
};

}  // namespace engine
