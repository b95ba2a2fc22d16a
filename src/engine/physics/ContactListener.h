#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;

/// A body touching a solid collider.
struct Collision {
    Collider& other;
    Vec3 normal;  ///< Points from `other` to the listener's object: up for the floor it stands on.
};

/// For components that want to hear what the colliders of their object touch. The enabled
/// components of both objects are told, in the fixed step.
///
/// A collider that is switched off exits with the next step, and enters anew when it comes back.
/// One that is destroyed sends no exit.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// In each later step for as long as the contact lasts.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
