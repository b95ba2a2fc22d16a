/*
 * Splits an Ogg file into packets and parts the three Theora headers from the frames.
 */
#include "engine/video/VideoClip.h"

#include "engine/audio/OggPackets.h"
#include "engine/core/Assets.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

VideoClip VideoClip::Load(Assets& assets, const std::string& name) {
    constexpr std::size_t kHeaders = 3;
    VideoClip clip{.path = assets.PathOf(name)};
    clip.frames = OggPackets(assets.Read(name), clip.path);
    if (clip.frames.size() <= kHeaders) throw AssetError(clip.path, "the film has no frames");
    clip.headers.assign(clip.frames.begin(), clip.frames.begin() + kHeaders);
    clip.frames.erase(clip.frames.begin(), clip.frames.begin() + kHeaders);
    // Built only for its constructor, which throws on bad headers here, at loading, rather than
    // when the film is first played.
    [[maybe_unused]] const VideoDecoder checksTheHeaders{clip};
    return clip;
}

}  // namespace engine
