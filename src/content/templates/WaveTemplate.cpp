#include "content/templates/WaveTemplate.h"

#include "content/Props.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "game/level/Tags.h"

namespace content {
namespace {

/// Makes the water heave as it travels, and keeps it low at both ends of its way.
class Swell final : public Component {
public:
    Swell(float startZ, float endZ) : startZ(startZ), endZ(endZ) {}

private:
    static constexpr float kRamp = 22;          ///< Metres from either end to full height.
    static constexpr float kLowest = 0.12f;     ///< Of its full height.
    static constexpr float kHeaveLength = 34;   ///< Metres travelled in one heave.
    static constexpr float kHeaveSize = 0.07f;  ///< Of its height.

    void OnLateUpdate(float /*dt*/) override {
        const float z = Object().Position().z;
        const float risen = glm::smoothstep(0.0f, kRamp, std::min(startZ - z, z - endZ));
        const float heave = kHeaveSize * std::sin(z * 2 * kPi / kHeaveLength);
        Object().SetLocalScale({1, Lerp(kLowest, 1 + heave, risen), 1 - 2 * heave});
    }

    float startZ;
    float endZ;
};

/// White water all along the wave's width, left hanging behind it.
ParticleEffect& AddFoam(SceneObject& water, std::string name, Vec3 position, float halfWidth) {
    auto& foam = water.AddChild(std::move(name), position).Add<ParticleEffect>();
    foam.looping = true;
    foam.rate = 70;
    foam.area = {halfWidth - 1, 0.3f, 1};
    foam.spread = 35;
    foam.lifetime = {0.5f, 0.9f};
    foam.size = {1.4f, 2.8f};
    foam.spin = {-90, 90};
    foam.colors = {kWhite, Rgb(0xCDF1FF)};
    foam.sizeOverLife = {{{0, 1}, {1, 0.3f}}};
    return foam;
}

}  // namespace

Template WaveTemplate(std::string model, float startZ, float endZ, float halfWidth) {
    return {"Wave", [=, model = std::move(model)](SceneObject& object) {
                object.tag = game::tags::kTsunami;
                SceneObject& water = AddModel(object, model);
                water.Add<Swell>(startZ, endZ);

                const SceneObject& hit = Marker(water, "Hit");
                const Vec3 half{halfWidth, hit.LocalScale().y, hit.LocalScale().z};
                object.Add<BoxCollider>(half * 2.0f, hit.LocalPosition()).SetTrigger();

                ParticleEffect& spray = AddFoam(water, "Spray", {0, half.y * 1.9f, -2}, half.x);
                spray.speed = {6, 12};
                spray.gravity = 14;
                AddFoam(water, "Wake", {0, 0.3f, half.y}, half.x).speed = {0.5f, 2};
            }};
}

}  // namespace content
