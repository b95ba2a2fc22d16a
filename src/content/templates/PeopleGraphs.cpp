/*
 * Builds the animation graphs of the player, the rivals and the shop preview from the clips of one
 * character model. `Load` wraps the model in `Layers`, whose small methods make single layers and
 * whose `Player`, `Rival` and `Preview` stack them into whole graphs. `Armed` sizes the stack
 * first, and the callers then fill their own layers by index. Names tie it together: clips are
 * looked up by string, states take the names of their clips, and transitions refer to states and
 * triggers by those same strings.
 */
#include "content/templates/PeopleGraphs.h"

#include "engine/core/Assets.h"
#include "engine/render/Model.h"
#include "game/player/PoseLayers.h"

namespace content {
namespace {

using G = AnimationGraph;

constexpr const char* kAnyState = "";
constexpr const char* kUpperBody = "Spine";
constexpr int kPunchLayer = 1;
constexpr float kSnapFade = 0.05f;  ///< Seconds, for what must answer at once.
constexpr float kLineCastTime = 0.65f;
constexpr float kRivalDownSeconds = 1.5f;

/// Builds layers from one model's clips. A state is named after its clip.
struct Layers {
    // Only borrowed. The paces in `Locomotion` are given the addresses of its clips, so the model
    // has to outlive the graphs and not just this builder.
    const Model& model;

    G::State Looping(const char* clip) const { return G::Looping(clip, model.Clip(clip)); }
    G::State Once(const char* clip) const { return G::Once(clip, model.Clip(clip)); }

    // "Jump" is a held flag and not a trigger: the state is entered while it is true and left once
    // it turns false. Landing has no snap fade of its own.
    G::Layer Locomotion(std::vector<G::Motion> paces) const {
        return {.states = {{.name = "Move", .motions = std::move(paces), .blendParameter = "Speed"},
                           Once("Jump")},
                .transitions = {{"Move", "Jump", G::IsTrue("Jump"), kSnapFade},
                                {"Jump", "Move", G::IsFalse("Jump")}}};
    }

    struct Strike {
        const char* trigger;
        const char* clip;
    };

    /// A stance of the upper body, which each strike leaves and comes back to.
    G::Layer Stance(G::State rest, std::vector<Strike> strikes, float weight = 0) const {
        // With the default weight of 0 a stance stays unseen until something raises its layer,
        // though its triggers are wired from the start.
        G::Layer layer{.states = {rest}, .maskBone = kUpperBody, .weight = weight};
        for (const Strike& strike : strikes) {
            layer.states.push_back(Once(strike.clip));
            layer.transitions.push_back({kAnyState, strike.clip, G::Triggered(strike.trigger), kSnapFade});
        }
        // No condition is given, so the strike plays to its end and then falls back to the rest
        // pose. `rest` was copied into the layer above, so its name can still be read here.
        for (const Strike& strike : strikes) layer.transitions.push_back({strike.clip, rest.name});
        return layer;
    }

    G::Layer Fishing() const {
        G::State cast = Once("FishingCast");
        cast.events = {{kLineCastTime, PeopleGraphs::kLineCastEvent}};
        // A catch runs idle, cast, wait, pull, complete, idle. The two steps without a trigger,
        // cast to wait and complete to idle, follow when the clip has played; the waiting and
        // pulling loops last until the next trigger.
        return {.states = {Looping("FishingIdle"), cast, Looping("FishingWait"), Looping("FishingPull"),
                           Once("FishingComplete")},
                .transitions = {{kAnyState, "FishingIdle", G::Triggered("Backtofisingidle")},
                                {kAnyState, "FishingCast", G::Triggered("FishingCast")},
                                {kAnyState, "FishingPull", G::Triggered("FishingPull")},
                                {kAnyState, "FishingComplete", G::Triggered("FishingComplete")},
                                {"FishingCast", "FishingWait"},
                                {"FishingComplete", "FishingIdle"}},
                .maskBone = kUpperBody,
                .weight = 0};
    }

    /// Without `rise`, the body gets up as soon as `fall` has played.
    G::Layer Falling(const AnimationClip& fall, std::optional<G::Condition> rise, float riseSpeed) const {
        G::State getUp = Once("GetUp");
        // Changes this copy of the state only. At the player's 1.8, a clip of 0.9 seconds is over
        // in 0.5.
        getUp.motions.front().speed = riseSpeed;
        // "Blow" is made from `fall` and not looked up in the model, so a rival can pass its
        // lengthened copy under the same state name. There is no mask bone here, unlike in the
        // stances, as a fall takes the whole body.
        return {.states = {{.name = "Standing"}, G::Once("Blow", fall), getUp},
                .transitions = {{kAnyState, "Blow", G::Triggered("Blow"), kSnapFade},
                                {"Blow", "GetUp", rise, kSnapFade},
                                {"GetUp", "Standing"}}};
    }

    /// What all have in common: `base`, and the weapon stances above it.
    G Armed(G::Layer base) const {
        G graph;
        // Ten layers, 0 to 9, must exist before any is assigned by index. Those a graph doesn't
        // fill stay as default-made layers.
        graph.layers.resize(PeopleGraphs::kFallLayer + 1);
        graph.layers.front() = std::move(base);
        graph.layers[game::pose::kBat] = Stance(Looping("BatIdle"), {{"Hit", "BatSwing"}});
        graph.layers[game::pose::kSlap] = Stance(Looping("SlapIdle"), {{"Slap", "SlapSwing"}});
        return graph;
    }

    G Player() const {
        const AnimationClip* run = &model.Clip("Run");
        // "Speed" is the squared tilt here, so walking at 0.015 is a tilt of about 0.12 and
        // running at 0.1 one of about 0.32. The run stands in the list twice: from there to full
        // tilt the clip stays the same and only its playing speed rises, up to 1.4.
        G graph = Armed(Locomotion(
            {{&model.Clip("Idle"), 0}, {&model.Clip("Walk"), 0.015f}, {run, 0.1f}, {run, 1, 1.4f}}));
        // Carrying lies above the bat and slap layers and would cover their swings, so it answers
        // the same two triggers with the same clips.
        graph.layers[game::pose::kCarry] =
            Stance(Looping("Carry"), {{"Hit", "BatSwing"}, {"Slap", "SlapSwing"}});
        graph.layers[game::pose::kRod] = Fishing();
        // The player may run off the moment "GetUp" is set, so rises in a hurry.
        graph.layers[PeopleGraphs::kFallLayer] = Falling(model.Clip("Blow"), G::Triggered("GetUp"), 1.8f);
        return graph;
    }

    G Rival(const AnimationClip& fallAndLie) const {
        // With "Speed" at 1 for 6 metres a second, the walk is reached at 1.5 and the run at 4.8
        // metres a second.
        G graph = Armed(
            Locomotion({{&model.Clip("Idle"), 0}, {&model.Clip("Walk"), 0.25f}, {&model.Clip("Run"), 0.8f}}));
        // The weight is 1 from the start, so nothing has to raise this layer. "Hit" also sets off
        // the bat swing in its own layer, where the weight decides whether it shows.
        graph.layers[kPunchLayer] = Stance({.name = "Unarmed"}, {{"Hit", "Punch"}}, 1);
        graph.layers[PeopleGraphs::kFallLayer] = Falling(fallAndLie, std::nullopt, 1);
        return graph;
    }

    G Preview() const {
        return Armed({.states = {Looping("Idle"), Looping("Wave")},
                      .transitions = {{kAnyState, "Wave", G::Triggered(PeopleGraphs::kWaveTrigger), 0.2f},
                                      {"Wave", "Idle", std::nullopt, 0.3f}}});
    }
};

}  // namespace

const PeopleGraphs& PeopleGraphs::Of(const SceneObject& anywhere) {
    // The path serves twice: it names the graphs here, and `Load` fetches the model by the same
    // string.
    return anywhere.GetWorld().Service<Assets>().Get<PeopleGraphs>("models/characters.glb");
}

PeopleGraphs PeopleGraphs::Load(Assets& assets, const std::string& name) {
    const Layers layers{assets.Get<Model>(name)};

    // A clip holds its last keys, so lengthening the fall leaves the body lying.
    auto fallAndLie = std::make_shared<AnimationClip>(layers.model.Clip("Blow"));
    // Falling and rising share the 1.5 seconds. If "GetUp" takes 0.9, the fall gets 0.6, so
    // "GetUp" has to be the shorter of the two times. The sum holds because a rival gets up at
    // speed 1.
    fallAndLie->duration = kRivalDownSeconds - layers.model.Clip("GetUp").duration;

    PeopleGraphs graphs;
    graphs.player = std::make_shared<G>(layers.Player());
    graphs.rival = std::make_shared<G>(layers.Rival(*fallAndLie));
    graphs.preview = std::make_shared<G>(layers.Preview());
    // Kept beside the rival's graph, which plays this clip and not one of the model's. Moving the
    // pointer leaves the clip itself where it is.
    graphs.fallAndLie = std::move(fallAndLie);
    return graphs;
}

}  // namespace content
