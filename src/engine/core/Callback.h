#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// A function that ends with its owner: once the owner is gone, calling it does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `function` is a callable, or a member function of `owner`.
    template <class Owner, class Function>
    Callback(Owner& owner, Function function) : owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            call = [&owner, function](Args... args) { (owner.*function)(args...); };
        } else {
            call = std::move(function);
        }
    }

    explicit operator bool() const { return owner && call; }
    bool IsOwnedBy(const Tracked& candidate) const { return owner == &candidate; }

    void operator()(Args... args) const {
        if (*this) call(args...);
    }

private:
    Ref<const Tracked> owner;
    std::function<void(Args...)> call;
};

}  // namespace engine
