#pragma once

#include <functional>

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace test {

/// Writes down the contacts of its object: "+Name" and "-Name" for triggers, "[Name" and "Name]" for solids.
class ContactLog final : public engine::Component, public engine::ContactListener {
public:
    std::string text;
    std::function<void(engine::Collider&)> onEnter;
    engine::Vec3 lastStayNormal = engine::kZero;

    /// What was written since the last call.
    std::string Take() { return std::exchange(text, {}); }

private:
    void OnTriggerEnter(engine::Collider& other) override {
        text += "+" + other.Object().name;
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override { text += "-" + other.Object().name; }
    void OnCollisionEnter(const engine::Collision& hit) override { text += "[" + hit.other.Object().name; }
    void OnCollisionStay(const engine::Collision& hit) override { lastStayNormal = hit.normal; }
    void OnCollisionExit(const engine::Collision& hit) override { text += hit.other.Object().name + "]"; }
};

class PhysicsFixture : public WorldTest {
protected:
    static constexpr float kRadius = 0.4f;

    engine::Collider& Box(std::string name, engine::Vec3 center, engine::Vec3 size) {
        return NewObject(std::move(name), center).Add<engine::BoxCollider>(size);
    }

    /// Its top is at height 0.
    engine::Collider& Floor() { return Box("Floor", {0, -0.5f, 0}, {200, 1, 1400}); }

    /// A capsule without friction, whose feet are at its position.
    engine::RigidBody& Runner(engine::Vec3 position = engine::kZero) {
        engine::SceneObject& object = NewObject("Runner", position);
        object.Add<engine::CapsuleCollider>(kRadius, 1.8f, engine::Vec3{0, 0.9f, 0}).friction = 0;
        return object.Add<engine::RigidBody>();
    }

    /// Keeps up a level velocity for some steps, and returns the greatest height reached.
    float Drive(engine::RigidBody& body, engine::Vec3 velocity, int steps) {
        float highest = body.Object().Position().y;
        for (int i = 0; i < steps; ++i) {
            body.velocity = velocity + engine::kUp * body.velocity.y;
            Step();
            highest = std::max(highest, body.Object().Position().y);
        }
        return highest;
    }

    engine::Physics& physics = world.Use<engine::Physics>();
};

}  // namespace test
