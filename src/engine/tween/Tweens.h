#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;

/// Whether a killed tween stays where it is or jumps to its end. An endless one always stays.
enum class KillMode { Leave, Complete };

/// A tween that Tweens has taken.
class PlayingTween final : public Tracked {
public:
    PlayingTween(const Tracked& owner, Tween tween, std::string id);

    bool IsPlaying() const { return playing && owner; }
    void Kill(KillMode mode);

private:
    friend class Tweens;

    Ref<const Tracked> owner;  ///< None once killed.
    Tween tween;
    std::string id;  ///< A tween with an id is kept when it completes.
    double elapsed = 0;
    bool playing;
};

/// Names a playing tween. It is harmless when empty and after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(PlayingTween& tween) : tween(tween) {}

    bool IsPlaying() const { return tween && tween->IsPlaying(); }

    void Kill(KillMode mode = KillMode::Leave) const {
        if (tween) tween->Kill(mode);
    }

private:
    Ref<PlayingTween> tween;
};

/// Plays tweens. Reach it with `GetWorld().Use<Tweens>()`.
class Tweens final : public System {
public:
    explicit Tweens(World& world) : world(world) {}

    /// Plays `tween` until it completes, is killed or `owner` is gone; deactivating does not stop it.
    TweenHandle Play(const Tracked& owner, Tween tween);

    /// Keeps `tween`, not yet playing, for as long as `owner` exists.
    void Keep(const Tracked& owner, std::string id, Tween tween);
    /// Plays every kept tween with that id from its start, delay included.
    void Restart(std::string_view id);
    /// Holds every kept tween with that id where it is, until it is restarted.
    void Halt(std::string_view id);

    /// Kills the tweens that change `target`, apart from the steps of sequences.
    void KillOn(const Tracked& target, KillMode mode = KillMode::Leave);

private:
    void OnTimers() override;

    /// Visits those that exist now; `visit` may add more.
    template <class Visit>
    void ForEachTween(Visit visit);

    World& world;
    std::vector<std::unique_ptr<PlayingTween>> tweens;
};

}  // namespace engine
