#pragma once

#include <string>

namespace engine {

class Assets;

/// An Ogg Vorbis sound, still compressed: `assets.Get<AudioClip>("sounds/pop.ogg")`.
struct AudioClip {
    /// Throws AssetError.
    static AudioClip Load(Assets& assets, const std::string& name);

    std::string path;
    float length = 0;  ///< Seconds.
    std::string encoded;
};

}  // namespace engine
