#pragma once

#include <string>
#include <vector>

namespace engine {

class Assets;

/// An Ogg Theora film without sound, still compressed: `assets.Get<VideoClip>("video/preview.ogv")`.
struct VideoClip {
    /// Throws AssetError.
    static VideoClip Load(Assets& assets, const std::string& name);

    std::string path;
    std::vector<std::string> headers;
    std::vector<std::string> frames;  ///< Never empty. Most only tell how they differ from the one before.
};

}  // namespace engine
