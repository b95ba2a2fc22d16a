#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Something that a Ref can point at. It occupies a slot whose generation moves on when it dies.
/// Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class>
    friend class Ref;

    struct Slot {
        std::uint64_t generation = 0;  ///< Wide enough never to wrap.
        Slot* nextFree = nullptr;
    };

    static Slot*& FreeSlots();

    Slot* slot;
};

[[noreturn]] void FailOnEmptyRef();

/// A weak handle: it reads as none once its target is gone. Test it as you would a pointer.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target) {
        if (!target) return;
        slot = static_cast<const Tracked*>(target)->slot;
        generation = slot->generation;
    }
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return slot && slot->generation == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) FailOnEmptyRef();
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target = nullptr;
    const Tracked::Slot* slot = nullptr;
    std::uint64_t generation = 0;
};

}  // namespace engine
