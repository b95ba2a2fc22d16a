#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class Image;

/// Plays a film on an Image, in real time whatever the time scale. It stops when it is disabled.
class VideoPlayer final : public Component {
public:
    const VideoClip* clip = nullptr;  ///< Read by Play.
    bool loop = true;                 ///< Otherwise it stops after the last frame.
    Ref<Image> screen;                ///< Read by Play; when none, the Image on the same object.

    ~VideoPlayer() override { Stop(); }

    /// From the start. On a player that is not yet active, the film runs when it becomes so.
    void Play();
    /// The screen shows its own sprite again.
    void Stop();
    bool IsPlaying() const { return decoder.has_value(); }

private:
    void OnUpdate(float dt) override;
    void OnDisable() override { Stop(); }

    void Show(std::size_t frame);

    std::optional<VideoDecoder> decoder;
    Ref<Image> showingOn;
    double elapsed = 0;  ///< Seconds.
};

}  // namespace engine
