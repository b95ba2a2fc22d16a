#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;

enum class LoopType { Restart, BackAndForth };

/// A change over time, or a sequence of them. It is a plain value until Tweens plays a copy of it.
///
///     Tween pop = Tween::Sequence();
///     pop.Append(ScaleTo(panel, 1.05f, 0.25f).WithEase(Ease::OutBack)).Join(FadeTo(group, 1, 0.1f));
///     GetWorld().Use<Tweens>().Play(*this, pop);
class Tween {
public:
    static constexpr int kEndless = -1;

    /// Calls `apply` with the eased fraction, for as long as `target` exists.
    Tween(const Tracked& target, float duration, std::function<void(float)> apply);
    static Tween Sequence() { return {}; }

    Tween& WithEase(Ease value);  ///< Out-quad unless set. A sequence has no ease of its own.
    /// On a sequence the delay is a pause in front, which repeats with every loop.
    Tween& WithDelay(float seconds);
    Tween& WithLoops(int count, LoopType type = LoopType::Restart);
    Tween& InUnscaledTime(bool value = true);
    Tween& OnComplete(std::function<void()> function);

    // For sequences.
    Tween& Append(Tween step);
    Tween& Join(Tween step);  ///< Starts together with the step appended last.
    Tween& Insert(float at, Tween step);
    Tween& AppendInterval(float seconds);
    Tween& InsertCall(float at, std::function<void()> function);

    /// Seconds from start to end, with delay and loops; infinite for an endless tween.
    double Length() const;

private:
    friend class Tweens;
    friend class PlayingTween;

    Tween() = default;

    /// Shows the state at `time`, passing through every step between the last time and this one.
    void Seek(double time);
    void SeekWithinLoop(double time);

    Ref<const Tracked> target;
    std::function<void(float)> apply;  ///< Empty for a sequence.
    std::function<void()> onComplete;
    std::vector<Tween> steps;  ///< In order of their start.
    double start = 0;          ///< Within the parent sequence.
    double lastAppendStart = 0;
    double duration = 0;  ///< Of one loop.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;

    double loopIndex = 0;
    double loopTime = 0;
    bool complete = false;
};

/// Changes a value of `target` to `to`, starting from whatever `get` returns when the tween begins.
template <class T, class Get, class Set>
Tween TweenTo(const Tracked& target, T to, float duration, Get get, Set set) {
    return {target, duration, [=, from = std::optional<T>{}](float t) mutable {
                if (!from) from = get();
                set(t == 1 ? to : *from + (to - *from) * t);
            }};
}

/// Fades anything that has Alpha and SetAlpha.
template <class T>
Tween FadeTo(T& target, float alpha, float duration) {
    return TweenTo(
        target, alpha, duration, [&target] { return target.Alpha(); },
        [&target](float value) { target.SetAlpha(value); });
}

// These change local values.
Tween ScaleTo(SceneObject& object, Vec3 scale, float duration);
Tween ScaleTo(SceneObject& object, float scale, float duration);
Tween ScaleFromTo(SceneObject& object, float from, float to, float duration);
Tween MoveTo(SceneObject& object, Vec3 position, float duration);
/// Turns by the angles taken literally, so that 720 degrees are two full turns.
Tween RotateTo(SceneObject& object, Vec3 eulerDegrees, float duration);

/// Kicks the scale out by `punch` and lets it swing back to rest: `vibrato` swings a second, each
/// swing to the other side reaching `elasticity` (0..1) as far.
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity);

}  // namespace engine
