#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/OggPackets.h"
#include "engine/core/Assets.h"

namespace engine {

AudioClip AudioClip::Load(Assets& assets, const std::string& name) {
    AudioClip clip{.path = assets.PathOf(name), .encoded = assets.Read(name)};
    // The decoder would skip damaged pages without a word; unpacking the file finds them.
    OggPackets(clip.encoded, clip.path);

    OggVorbis_File file;
    if (ov_fopen(clip.path.c_str(), &file) != 0) throw AssetError(clip.path, "it is not a Vorbis sound");
    clip.length = static_cast<float>(ov_time_total(&file, -1));
    ov_clear(&file);
    return clip;
}

}  // namespace engine
