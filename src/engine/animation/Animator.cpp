/*
 * Plays layers of animation states on a skeleton. The system calls Animate on the enabled
 * animators; each layer takes a transition if one applies, moves its clocks on and raises clip
 * events, and when a pose is wanted the layers are blended in order into one pose for the
 * skeleton. Animators out of view skip only the posing, so their states, fades and events keep
 * time. Parameters feed both the transitions and the mixing of clips within a state.
 */
#include "engine/animation/Animator.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/passes/Frustum.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kLayerSwitchTime = 0.1f;
/// Frames between the poses of an animator that nobody sees, so that a camera that cuts to it finds it
/// nearly as it should be. The animators take turns, so that no frame poses them all.
constexpr unsigned kUnseenPoseEvery = 32;

/// What the main camera shows, or none without a camera or a screen.
std::optional<Frustum> MainView(World& world) {
    const Camera* camera = Camera::Main(world);
    const Vec2 screen = world.Use<Input>().ScreenSize();
    // Also guards the division below. Without a view, every animator counts as seen.
    if (!camera || screen.x <= 0 || screen.y <= 0) return std::nullopt;
    return Frustum{camera->ViewProjection(screen.x / screen.y)};
}

}  // namespace

class AnimationSystem final : public System {
public:
    World& world;
    Roster<Animator>& animators;

    explicit AnimationSystem(World& world) : world(world), animators(world.Use<Roster<Animator>>()) {}

    /// The frame on which an animator enabled now is next posed while unseen.
    unsigned NextTurn() { return turns++; }

private:
    void OnAnimate(float dt) override {
        const std::optional<Frustum> view = MainView(world);
        ++frame;
        animators.ForEach([&](Animator& animator) {
            const float radius = animator.unseenRadius;
            // A radius of 0 or less switches the test off, so the animator is posed each time.
            const bool seen =
                radius <= 0 || !view || view->Touches({animator.Object().Position(), Vec3{radius}});
            animator.Animate(dt,
                             seen || !animator.isPosed || (frame + animator.turn) % kUnseenPoseEvery == 0);
        });
    }

    unsigned frame = 0;
    unsigned turns = 0;
};

Animator::Animator(std::shared_ptr<const AnimationGraph> source) : graph(std::move(source)) {
    for (const auto& definition : graph->layers) {
        // Each layer points into the graph, which the shared pointer keeps alive and whose list of
        // layers must not change.
        layers.push_back({.definition = &definition, .weight = definition.weight});
    }
}

float Animator::GetFloat(ParameterId id) const {
    for (const auto& [key, value] : parameters) {
        if (key == id) return value;
    }
    return 0;
}

void Animator::SetFloat(ParameterId id, float value) {
    const auto known = std::ranges::find(parameters, id, &std::pair<ParameterId, float>::first);
    if (known == parameters.end()) {
        parameters.emplace_back(id, value);
    } else {
        known->second = value;
    }
}

void Animator::SetFloat(ParameterId id, float value, float dampTime, float dt) {
    // Covers the same share of the gap per second at any frame rate: after one dampTime about 63%
    // is closed, whether in one step or in ten.
    SetFloat(id, dampTime > 0 ? Lerp(GetFloat(id), value, 1 - std::exp(-dt / dampTime)) : value);
}

float Animator::LayerWeight(int layer) const {
    return HasLayer(layer) ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

std::string_view Animator::StateName(int layer) const {
    if (!HasLayer(layer) || !layers[layer].current.state) return {};
    return layers[layer].current.state->name;
}

void Animator::OnCreate() {
    skeleton = Skeleton{Object(), *graph};
    fadingPose = skeleton.RestPose();  // So that the first fade need not make room.
    for (Layer& layer : layers) layer.mask = skeleton.Mask(layer.definition->maskBone);
}

void Animator::OnEnable() {
    for (Layer& layer : layers) {
        const auto& states = layer.definition->states;
        // Enabling starts over: first state, no fade, and the full weight at once instead of
        // easing towards it.
        layer.current = {states.empty() ? nullptr : &states.front(), startPhase};
        layer.fadeLeft = 0;
        layer.shownWeight = layer.weight;
    }
    auto& system = GetWorld().Use<AnimationSystem>();
    system.animators.Add(*this);
    turn = system.NextTurn();
    isPosed = false;
}

void Animator::OnDisable() {
    GetWorld().Use<AnimationSystem>().animators.Remove(*this);
}

void Animator::Animate(float dt, bool posed) {
    if (posed) pose = skeleton.RestPose();
    for (Layer& layer : layers) {
        if (!layer.current.state) continue;
        // Comes before the advance, so that a state entered now already moves and fades on this
        // frame.
        TakeTransition(layer);
        Advance(layer, dt);
        if (posed && layer.shownWeight > 0) BlendIn(layer);
    }
    // Cleared only after the last layer has looked, so that one trigger can start a transition in
    // several layers. A trigger that no layer took stays set.
    for (const ParameterId trigger : usedTriggers) ResetTrigger(trigger);
    usedTriggers.clear();
    if (!posed) return;
    skeleton.Apply(pose, applyRootMotion);
    isPosed = true;
}

bool Animator::Applies(const AnimationGraph::Transition& transition, const Playback& playback) const {
    using Test = AnimationGraph::Condition::Test;
    const std::string& state = playback.state->name;
    if (!transition.from.empty() && transition.from != state) return false;
    // Only a trigger restarts a state; a lasting condition would do so on every frame.
    if (transition.to == state && (!transition.when || transition.when->test != Test::Triggered))
        return false;
    // The phase counts passes through the state, so 1 is the end of the first, in a looping state
    // too.
    if (!transition.when) return playback.phase >= 1;
    // A set trigger reads as true, like a flag. IsFalse turns the answer round.
    return GetBool(transition.when->parameter) != (transition.when->test == Test::IsFalse);
}

void Animator::TakeTransition(Layer& layer) {
    const auto& states = layer.definition->states;
    const auto& transitions = layer.definition->transitions;
    const auto taken =
        std::ranges::find_if(transitions, [&](auto& each) { return Applies(each, layer.current); });
    if (taken == transitions.end()) return;

    if (taken->when && taken->when->test == AnimationGraph::Condition::Test::Triggered) {
        // Noted before the target is looked up, so that a name without a state uses up the trigger
        // too.
        usedTriggers.push_back(taken->when->parameter);
    }
    const auto next = std::ranges::find(states, taken->to, &AnimationGraph::State::name);
    if (next == states.end())
        return log::Error("'{}' has no animation state '{}'.", Object().name, taken->to);
    // Only two states are mixed at a time: a transition taken during a fade drops the one that was
    // fading out.
    layer.previous = std::exchange(layer.current, {&*next});
    layer.fadeLength = layer.fadeLeft = taken->fade;
}

void Animator::Advance(Layer& layer, float dt) {
    const float weightStep = dt / kLayerSwitchTime;
    // Eases the weight by at most dt / 0.1, so going from 0 to 1 takes a tenth of a second.
    layer.shownWeight += std::clamp(layer.weight - layer.shownWeight, -weightStep, weightStep);
    layer.fadeLeft = std::max(layer.fadeLeft - dt * speed, 0.0f);
    // The state being left keeps moving while it fades, so that it does not freeze under the new
    // one.
    if (layer.fadeLeft > 0) Advance(layer.previous, dt);

    const AnimationGraph::State& state = *layer.current.state;
    const float before = layer.current.phase;
    Advance(layer.current, dt);
    const float after = layer.current.phase;
    // Keeps the phase small enough to stay precise, without forgetting that a pass was completed.
    if (after >= 2) layer.current.phase = 1 + glm::fract(after);

    if (layer.weight <= 0 || state.motions.empty()) return;
    for (const auto& event : state.events) {
        float at = event.time / state.motions.front().clip->duration;
        // Moves the event to its first occurrence at or after the last phase. For an event at 0.25
        // and a phase of 1.9, ceil(1.65) = 2 makes it 2.25.
        if (state.loop) at += std::ceil(before - at);
        // The start counts and the end does not, so an event exactly between two updates is raised
        // once.
        if (before <= at && at < after) onClipEvent.Raise(event.name);
    }
}

void Animator::Advance(Playback& playback, float dt) const {
    if (playback.state->motions.empty()) return;
    const auto rate = [](const AnimationGraph::Motion* motion) {
        // The lower bound keeps a clip of a single pose from dividing by zero.
        return motion->speed / std::max(motion->clip->duration, 0.01f);
    };
    const Mixture mixture = MixtureOf(*playback.state);
    // Mixes the rates so that both clips share one phase and stay in step: half each of a 1 s and
    // a 0.5 s clip, at normal speed, gives 1.5 passes a second.
    playback.phase += dt * speed * Lerp(rate(mixture.first), rate(mixture.second), mixture.secondWeight);
}

Animator::Mixture Animator::MixtureOf(const AnimationGraph::State& state) const {
    const float value = GetFloat(state.blendParameter);
    // Finds the first threshold above the value. Callers rule out an empty list, as the next line
    // would otherwise dereference its end.
    const auto above = std::ranges::upper_bound(state.motions, value, {}, &AnimationGraph::Motion::threshold);
    if (above == state.motions.begin()) return {&*above, &*above, 0};
    const auto below = above - 1;
    if (above == state.motions.end()) return {&*below, &*below, 0};
    // With thresholds 2 and 6, a value of 3 gives the upper clip 0.25. The divisor is above zero,
    // since the value is at least the lower threshold and less than the upper.
    return {&*below, &*above, (value - below->threshold) / (above->threshold - below->threshold)};
}

void Animator::Sample(const Playback& playback, Skeleton::Poses& out) const {
    // Starting from the pose so far lets the layers below show through a state without motions.
    out = pose;
    if (playback.state->motions.empty()) return;
    // A phase of 1.3 plays at 0.3 of a loop, but holds the last pose otherwise.
    const float phase = playback.state->loop ? glm::fract(playback.phase) : std::min(playback.phase, 1.0f);
    const auto [first, second, secondWeight] = MixtureOf(*playback.state);
    skeleton.Sample(*first->clip, phase * first->clip->duration, 1, out);
    if (secondWeight > 0) skeleton.Sample(*second->clip, phase * second->clip->duration, secondWeight, out);
}

void Animator::BlendIn(const Layer& layer) {
    Sample(layer.current, layerPose);
    if (layer.fadeLeft > 0) Sample(layer.previous, fadingPose);
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        if (!layer.mask[bone]) continue;
        // The old state's share falls from 1 to 0: with 0.03 s left of 0.12 it is a quarter. Time
        // left implies a fade length above zero, so the division holds.
        if (layer.fadeLeft > 0) layerPose[bone].Blend(fadingPose[bone], layer.fadeLeft / layer.fadeLength);
        pose[bone].Blend(layerPose[bone], layer.shownWeight);
    }
}

}  // namespace engine
