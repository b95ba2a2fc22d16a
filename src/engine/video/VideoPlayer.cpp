/*
 * Turns elapsed real time into a frame number and hands the decoder's picture to an Image; a
 * decoder exists only while a film plays.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace engine {

void VideoPlayer::Play() {
    Stop();
    if (!clip) return;
    decoder.emplace(*clip);
    showingOn = screen ? screen.Get() : Object().Get<Image>();
    elapsed = 0;
    Show(0);
}

void VideoPlayer::Stop() {
    // The picture belongs to the decoder, so the screen lets go of it before the reset.
    if (showingOn) showingOn->ShowFrame(nullptr);
    showingOn = nullptr;
    decoder.reset();
}

void VideoPlayer::OnUpdate(float) {
    if (!decoder) return;
    // Capped, because catching up after a long frame would make the next one long too.
    elapsed += std::min(GetTime().unscaledDelta, Time::kLongestFrame);
    // At 25 frames a second, 1.3 seconds give frame 32; a looping film of 30 frames then shows
    // frame 2.
    const auto frame = static_cast<std::size_t>(elapsed * decoder->FramesPerSecond());
    if (!loop && frame >= decoder->FrameCount()) return Stop();
    Show(frame % decoder->FrameCount());
}

void VideoPlayer::Show(std::size_t frame) {
    if (decoder->MoveTo(frame) && showingOn) showingOn->ShowFrame(&decoder->Picture());
}

}  // namespace engine
