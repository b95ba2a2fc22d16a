#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The name of an animator parameter, reduced to a number. Pass a string wherever one is asked for.
class ParameterId {
public:
    constexpr ParameterId() = default;
    constexpr ParameterId(std::string_view name) {
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view{name}) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view{name}) {}

    constexpr bool operator==(const ParameterId&) const = default;

private:
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a.
};

/// What an animator can play and when: layers of states, with the transitions between them.
struct AnimationGraph {
    struct Motion {
        const AnimationClip* clip = nullptr;
        float threshold = 0;  ///< The value of the state's blend parameter at which this clip plays alone.
        float speed = 1;
    };

    struct ClipEvent {
        float time;  ///< Seconds into the state's first clip.
        std::string name;
    };

    struct State {
        std::string name;
        /// In order of threshold, kept in step with each other. With none, the layers below show through.
        std::vector<Motion> motions;
        ParameterId blendParameter;
        bool loop = true;  ///< Otherwise the last pose holds.
        std::vector<ClipEvent> events;
    };

    struct Condition {
        enum class Test { IsTrue, IsFalse, Triggered };

        ParameterId parameter;
        Test test;
    };

    struct Transition {
        std::string from;  ///< Empty for any state.
        std::string to;
        std::optional<Condition> when;  ///< Without one, it is taken when the state has played to its end.
        float fade = 0.12f;             ///< Seconds.
    };

    struct Layer {
        std::vector<State> states;            ///< It begins in the first.
        std::vector<Transition> transitions;  ///< The first that applies is taken.
        std::string maskBone;                 ///< When set, only this bone and those below it are moved.
        float weight = 1;
    };

    std::vector<Layer> layers;  ///< Each overrides those before it by its weight.

    static State Looping(std::string name, const AnimationClip& clip) { return {std::move(name), {{&clip}}}; }
    static State Once(std::string name, const AnimationClip& clip, std::vector<ClipEvent> events = {}) {
        return {.name = std::move(name), .motions = {{&clip}}, .loop = false, .events = std::move(events)};
    }
    static Condition IsTrue(ParameterId parameter) { return {parameter, Condition::Test::IsTrue}; }
    static Condition IsFalse(ParameterId parameter) { return {parameter, Condition::Test::IsFalse}; }
    static Condition Triggered(ParameterId parameter) { return {parameter, Condition::Test::Triggered}; }
};

}  // namespace engine
