#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

/// Tells fingers apart from the moment one lands until it lifts.
using PointerId = std::int64_t;

/// The mouse while its left button is down.
inline constexpr PointerId kMousePointer = std::numeric_limits<PointerId>::min();

/// Hears of input before the game does. The user interface is the one receiver.
///
/// A press comes with the number of the last frame drawn before it was made: the picture that the player
/// pressed on. Events that wait out a scene's first frame were made on the scene before.
class InputReceiver {
public:
    /// Before and after the events of each frame. `anyEvents` tells whether any come.
    virtual void BeginInput(bool anyEvents) = 0;
    virtual void EndInput() = 0;

    virtual void OnPointerDown(PointerId id, Vec2 position, std::uint64_t seenFrame) = 0;
    virtual void OnPointerMove(PointerId id, Vec2 position) = 0;
    virtual void OnPointerUp(PointerId id) = 0;
    /// Every pointer is gone without having been lifted.
    virtual void OnPointersLost() = 0;

    /// True keeps the key from the game.
    virtual bool OnKey(Key key, bool repeated, std::uint64_t seenFrame) = 0;
    virtual void OnText(std::string_view utf8) = 0;
    virtual bool WantsText() const = 0;
    /// Whether keys that it does not take are kept from the game as well, held ones too.
    virtual bool HoldsKeys() const = 0;

protected:
    ~InputReceiver() = default;
};

}  // namespace engine
