/*
 * Loops one sequence over the images, built anew on each enabling, in which the next image fades
 * in while the current one fades out.
 */
#include "game/effects/RelaxingImageFader.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace game {

using engine::Tween;

void RelaxingImageFader::OnCreate() {
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i]) images[i]->SetAlpha(i == 0 ? maxAlpha : minAlpha);
    }
}

void RelaxingImageFader::BuildSequence() {
    sequence.Kill();
    if (images.empty()) return;

    Tween show = Tween::Sequence();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Once the loop runs, the image is already at maxAlpha here, so this fade only lengthens
        // its stay: by default to 1.2 + 1.5 = 2.7 seconds.
        show.Append(Fade(i, maxAlpha))
            .AppendInterval(displayDuration)
            .Append(Fade(i, minAlpha))
            .Join(Fade((i + 1) % images.size(), maxAlpha));
    }
    show.InUnscaledTime(useUnscaledTime).WithLoops(Tween::kEndless);
    sequence = GetWorld().Use<engine::Tweens>().Play(*this, show);
}

Tween RelaxingImageFader::Fade(std::size_t index, float alpha) const {
    // A missing image takes up the same time, so the rhythm holds.
    if (!images[index]) return Tween::Sequence().AppendInterval(fadeDuration);
    return FadeTo(*images[index], alpha, fadeDuration).WithEase(fadeEase);
}

}  // namespace game
