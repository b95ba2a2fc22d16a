/*
 * Builds tweens and shows their state at a given time. Seek turns a time into a loop and a time
 * within it, and SeekWithinLoop either calls `apply` or seeks the steps that were passed, which
 * are tweens themselves and so repeat the process. Since each level remembers its last time, steps
 * and calls that fall between two frames are still reached. The functions at the end wrap changes
 * to a SceneObject as such tweens.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Tween::Tween(const Tracked& target, float duration, std::function<void(float)> apply)
    : target(target), apply(std::move(apply)), duration(std::max(duration, 0.0f)) {}

Tween& Tween::WithEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    if (apply) {
        delay = seconds;
        return *this;
    }
    // Moves what is already there back and lengthens the loop. Steps added later with Insert are
    // not shifted, so the order of calls matters.
    for (Tween& step : steps) step.start += seconds;
    lastAppendStart += seconds;
    return AppendInterval(seconds);
}

Tween& Tween::WithLoops(int count, LoopType type) {
    loops = count;
    loopType = type;
    return *this;
}

Tween& Tween::InUnscaledTime(bool value) {
    unscaled = value;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> function) {
    onComplete = std::move(function);
    return *this;
}

Tween& Tween::Append(Tween step) {
    lastAppendStart = duration;
    return Join(std::move(step));
}

Tween& Tween::Join(Tween step) {
    return Insert(static_cast<float>(lastAppendStart), std::move(step));
}

Tween& Tween::Insert(float at, Tween step) {
    // The step's delay becomes part of its start and is cleared, or Length would count it twice:
    // inserted at 1 with a delay of 0.5, it starts at 1.5.
    step.start = at + std::exchange(step.delay, 0);
    duration = std::max(duration, step.start + step.Length());
    // Among equal starts the new step goes last, so steps that begin together run in the order
    // they were added.
    const auto place = std::ranges::upper_bound(steps, step.start, {}, &Tween::start);
    steps.insert(place, std::move(step));
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    duration += seconds;
    return *this;
}

Tween& Tween::InsertCall(float at, std::function<void()> function) {
    // An empty sequence has no length, so it completes, and calls the function, as soon as the
    // time reaches it.
    return Insert(at, Sequence().OnComplete(std::move(function)));
}

double Tween::Length() const {
    return loops == kEndless ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Tween::Seek(double time) {
    if (time < delay) return;
    const bool wasComplete = std::exchange(complete, time >= Length());
    const double played = time - delay;
    // With a delay of 1, a duration of 2 and 3 loops, time 3.5 has played 2.5: loop 1, 0.5 into
    // it, shown as 1.5 when going back and forth. At the end the last loop is kept, as dividing
    // would give loop 3.
    const double index = complete ? loops - 1 : duration > 0 ? std::floor(played / duration) : 0;

    const auto timeOf = [this](double loop, double elapsed) {
        const bool reversed = loopType == LoopType::BackAndForth && std::fmod(loop, 2) == 1;
        return reversed ? duration - elapsed : elapsed;
    };
    // Loops jumped over entirely between two calls are not played.
    if (index != loopIndex) {
        // Leave the old loop and enter the new one by their ends, so that no step is left halfway.
        const bool onwards = index > loopIndex;
        SeekWithinLoop(timeOf(loopIndex, onwards ? duration : 0));
        SeekWithinLoop(timeOf(index, onwards ? 0 : duration));
        loopIndex = index;
    }
    SeekWithinLoop(timeOf(index, complete ? duration : played - index * duration));
    if (complete && !wasComplete && onComplete) onComplete();
}

void Tween::SeekWithinLoop(double time) {
    const double previous = std::exchange(loopTime, time);
    if (apply) {
        if (target) apply(Eased(ease, duration > 0 ? static_cast<float>(time / duration) : 1));
        return;
    }

    const auto seekIfPassed = [&](Tween& step) {
        const double end = step.start + step.Length();
        // Skips steps that do not touch the span between the two times; both ends count, so a step
        // without length is not missed.
        if (step.start > std::max(previous, time) || end < std::min(previous, time)) return;
        step.Seek(time >= end ? step.Length() : std::max(time - step.start, 0.0));
        // Seek marks a step without length as complete even at 0. Clearing that lets it complete
        // again when the time next passes it.
        if (time < end) step.complete = false;
    };
    if (time >= previous) {
        std::for_each(steps.begin(), steps.end(), seekIfPassed);
    } else {
        // Backwards, later steps are undone first, so that where several change one value the
        // earliest has the last word.
        std::for_each(steps.rbegin(), steps.rend(), seekIfPassed);
    }
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float duration) {
    return TweenTo(
        object, scale, duration, [&object] { return object.LocalScale(); },
        [&object](Vec3 value) { object.SetLocalScale(value); });
}

Tween ScaleTo(SceneObject& object, float scale, float duration) {
    return ScaleTo(object, Vec3{scale}, duration);
}

Tween ScaleFromTo(SceneObject& object, float from, float to, float duration) {
    return TweenTo(
        object, to, duration, [from] { return from; },
        [&object](float value) { object.SetLocalScale(value); });
}

Tween MoveTo(SceneObject& object, Vec3 position, float duration) {
    return TweenTo(
        object, position, duration, [&object] { return object.LocalPosition(); },
        [&object](Vec3 value) { object.SetLocalPosition(value); });
}

Tween RotateTo(SceneObject& object, Vec3 eulerDegrees, float duration) {
    // Brings angles into -180..180, so that a turn from 350 degrees to 0 starts at -10 and goes
    // the short way.
    const auto signedAngles = [&object] {
        return glm::mod(ToEuler(object.LocalRotation()) + 180.0f, 360.0f) - 180.0f;
    };
    return TweenTo(object, eulerDegrees, duration, signedAngles,
                   [&object](Vec3 value) { object.SetLocalRotation(FromEuler(value)); });
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    // Where the given swing ends, as a share of the punch: rest before the first and after the last.
    const auto reach = [=](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.0f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * Clamp01(elasticity);
    };
    // The rest scale is taken at the first call, not when the tween is built. Linear, because each
    // swing is eased by itself.
    const auto apply = [=, &object, rest = std::optional<Vec3>{}](float t) mutable {
        if (!rest) rest = object.LocalScale();
        const float position = t * static_cast<float>(swings);
        const int swing = static_cast<int>(position);
        const float within = Eased(Ease::OutQuad, position - static_cast<float>(swing));
        object.SetLocalScale(*rest + punch * Lerp(reach(swing - 1), reach(swing), within));
    };
    return Tween{object, duration, apply}.WithEase(Ease::Linear);
}

}  // namespace engine
