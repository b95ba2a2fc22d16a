/*
 * Owns the tweens in play and moves them on at each OnTimers. A null owner marks an entry as dead:
 * killing only clears it, and the entry is erased after the next round of visits, so tweens may be
 * killed or added from within a callback.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/World.h"

namespace engine {

PlayingTween::PlayingTween(const Tracked& owner, Tween tween, std::string id)
    : owner(owner), tween(std::move(tween)), id(std::move(id)), playing(this->id.empty()) {}

// The owner goes first, so that a completion which kills the same tween again finds it no longer
// playing.
void PlayingTween::Kill(KillMode mode) {
    const bool wasPlaying = IsPlaying();
    owner = nullptr;
    if (wasPlaying && mode == KillMode::Complete && tween.loops != Tween::kEndless)
        tween.Seek(tween.Length());
}

template <class Visit>
void Tweens::ForEachTween(Visit visit) {
    // Goes by index up to the old count, since a visit may add tweens and make the vector move its
    // pointers.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->owner) visit(*tweens[i]);
    }
}

TweenHandle Tweens::Play(const Tracked& owner, Tween tween) {
    return TweenHandle{*tweens.emplace_back(std::make_unique<PlayingTween>(owner, std::move(tween), ""))};
}

void Tweens::Keep(const Tracked& owner, std::string id, Tween tween) {
    tweens.push_back(std::make_unique<PlayingTween>(owner, std::move(tween), std::move(id)));
}

void Tweens::Restart(std::string_view id) {
    ForEachTween([&](PlayingTween& kept) {
        if (kept.id != id) return;
        kept.elapsed = 0;
        kept.playing = true;
        // Seek ignores times before the delay, so this shows the first state at once, while the
        // delay still runs from zero.
        kept.tween.Seek(kept.tween.delay);
    });
}

void Tweens::Halt(std::string_view id) {
    ForEachTween([&](PlayingTween& kept) {
        if (kept.id == id) kept.playing = false;
    });
}

void Tweens::KillOn(const Tracked& target, KillMode mode) {
    ForEachTween([&](PlayingTween& playing) {
        if (playing.tween.target == &target) playing.Kill(mode);
    });
}

void Tweens::OnTimers() {
    const Time& time = world.GetTime();
    ForEachTween([&](PlayingTween& entry) {
        if (!entry.playing) return;
        entry.elapsed +=
            entry.tween.unscaled ? std::min(time.unscaledDelta, Time::kLongestFrame) : time.delta;
        if (entry.elapsed + Time::kTolerance < entry.tween.Length()) return entry.tween.Seek(entry.elapsed);

        // Marked as over first, because its completion may restart or kill it.
        entry.playing = false;
        if (entry.id.empty()) entry.owner = nullptr;
        entry.tween.Seek(entry.tween.Length());
    });
    // Also drops tweens whose owner has ceased to exist, kept ones included.
    std::erase_if(tweens, [](auto& entry) { return !entry->owner; });
}

}  // namespace engine
