#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// A list of listeners, each of which ends with its owner. The list may change while it is being
/// raised: a listener added meanwhile hears the next raise, one removed is not called any more.
template <class... Args>
class Event {
public:
    /// `function` is a callable, or a member function of `owner`.
    template <class Owner, class Function>
    void Add(Owner& owner, Function function) {
        RemoveIf([](const Listener& listener) { return !listener.callback; });
        listeners.push_back(std::make_shared<Listener>(Listener{{owner, std::move(function)}}));
    }

    /// Removes every listener of `owner`.
    void Remove(const Tracked& owner) {
        RemoveIf([&](const Listener& listener) { return listener.callback.IsOwnedBy(owner); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (!listener->removed) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Callback<Args...> callback;
        bool removed = false;
    };

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(listeners, [&](auto& listener) { return listener->removed = predicate(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
