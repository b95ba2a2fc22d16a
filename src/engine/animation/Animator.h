#pragma once

#include <memory>

#include "engine/animation/Skeleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays an animation graph on the bones below its object. Bones are ordinary scene objects, so
/// whatever hangs from one follows it. Parameters need no declaration and start at 0.
class Animator final : public Component {
public:
    float speed = 1;
    bool applyRootMotion = false;  ///< Whether clips may move the animator's own object.
    float startPhase = 0;  ///< Where in its loop the first state begins, so that a crowd is out of step.
    /// Metres on each side of the object that hold all it shows, its shadow included. While none of that lies
    /// in the main camera's view, states, events and triggers go on but the bones are posed only one frame in
    /// a few, since nobody sees them. 0 poses them on every frame.
    float unseenRadius = 0;
    Event<std::string_view> onClipEvent;

    explicit Animator(std::shared_ptr<const AnimationGraph> graph);

    float GetFloat(ParameterId id) const;
    void SetFloat(ParameterId id, float value);
    /// Eases towards `value`, with `dampTime` seconds as the time constant.
    void SetFloat(ParameterId id, float value, float dampTime, float dt);
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(ParameterId id) { SetBool(id, true); }
    void ResetTrigger(ParameterId id) { SetBool(id, false); }

    /// A layer that does not exist has weight 0 and no state, and ignores changes.
    int LayerCount() const { return static_cast<int>(layers.size()); }
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    std::string_view StateName(int layer) const;

private:
    friend class AnimationSystem;

    struct Playback {
        const AnimationGraph::State* state = nullptr;
        float phase = 0;  ///< Passes of the state's clips; 1 is the end of the first.
    };

    struct Layer {
        const AnimationGraph::Layer* definition;
        std::vector<bool> mask;
        float weight = 0;
        float shownWeight = 0;  ///< Trails `weight` by a moment, so that switching a layer does not snap.
        Playback current;
        Playback previous;
        float fadeLength = 0;
        float fadeLeft = 0;
    };

    /// The one or two motions of a state that play now.
    struct Mixture {
        const AnimationGraph::Motion* first;
        const AnimationGraph::Motion* second;
        float secondWeight;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves the states on by `dt`, and poses the bones when `posed`.
    void Animate(float dt, bool posed);
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    bool Applies(const AnimationGraph::Transition& transition, const Playback& playback) const;
    void TakeTransition(Layer& layer);
    void Advance(Layer& layer, float dt);
    void Advance(Playback& playback, float dt) const;
    Mixture MixtureOf(const AnimationGraph::State& state) const;
    void Sample(const Playback& playback, Skeleton::Poses& out) const;
    void BlendIn(const Layer& layer);

    std::shared_ptr<const AnimationGraph> graph;
    std::vector<std::pair<ParameterId, float>> parameters;
    std::vector<ParameterId> usedTriggers;  ///< Reset only after every layer has seen them.
    std::vector<Layer> layers;
    Skeleton skeleton;
    unsigned turn = 0;     ///< Its place among the animators that take turns while unseen.
    bool isPosed = false;  ///< Since it was last enabled.
    Skeleton::Poses pose, layerPose, fadingPose;
};

}  // namespace engine
