#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

namespace game {

class BoxSpawnerForTsunami;

/// A breakable box of the run. Swings reach it only when its object is tagged `tags::kGiftBox`.
class TsunamiBox final : public engine::Component {
public:
    float yPos = 0;        ///< Unless 0, the height in the world to which a new box is moved.
    float maxHealth = 20;  ///< Replaced by Init.
    float currentHealth = 0;

    // All optional.
    engine::Ref<engine::SceneObject> uiRoot;  ///< Of the health bar; kept facing the camera.
    engine::Ref<engine::Image> healthFill;
    engine::Ref<engine::Text> healthText;
    engine::Template breakFx;  ///< Spawned on every hit.
    engine::Ref<engine::SceneObject> gizmitSpawnPoint;
    engine::Ref<engine::SceneObject> scaleTarget;  ///< What a hit stretches; this object when left empty.

    engine::Vec3 punchScale{0.2f, -0.2f, 0.2f};
    float punchDuration = 0.18f;  ///< Seconds.
    std::int32_t punchVibrato = 2;
    float punchElasticity = 0.9f;

    /// Arms a box fresh from the pool. Without a positive `healthOverride` it has `maxHealth`.
    void Init(BoxSpawnerForTsunami* owner, int index, float healthOverride);
    void ApplyDamage(float dmg);
    /// Tells the field, once for each Init.
    void Break();

private:
    void OnCreate() override;
    void OnUpdate(float /*dt*/) override { FaceCamera(); }

    void FaceCamera();
    void UpdateHealthUI() const;
    void PlayHitStretch();
    void PlayBreakFx() const;

    engine::Ref<BoxSpawnerForTsunami> spawner;
    std::int32_t spawnIndex = -1;
    bool broken = false;
    engine::Ref<engine::Camera> mainCam;
    engine::Vec3 baseScale = engine::kOne;
    engine::TweenHandle activeTween;
};

}  // namespace game
