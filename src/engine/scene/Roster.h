#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/System.h"

namespace engine {

/// The enabled components of one kind, in the order they were enabled, for the system that serves
/// them. Each adds itself to `GetWorld().Use<Roster<T>>()` in OnEnable and leaves in OnDisable.
template <class T>
class Roster final : public System {
public:
    void Add(T& member) { members.push_back(&member); }

    void Remove(T& member) {
        const auto entry = std::ranges::find(members, &member);
        if (entry != members.end()) *entry = nullptr;
    }

    /// `visit` may enable and disable members.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

private:
    void OnFrameBegin() override { std::erase(members, nullptr); }

    std::vector<T*> members;
};

}  // namespace engine
