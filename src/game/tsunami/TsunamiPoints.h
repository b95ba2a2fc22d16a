#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/gizmits/GizmitType.h"
#include "game/tsunami/RarityTiming.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace game {

class Gizmit;

/// What the box field and the free points have in common: points on which a gizmit waits for its visibility
/// time, and which cool down once it has vanished. Groups, types and points must not change after creation.
///
/// A point whose gizmit was taken stays busy for as long as that object exists, even in the pool.
class TsunamiPoints : public engine::Component {
public:
    using RarityTiming = game::RarityTiming;

    std::vector<engine::Ref<engine::Text>> timerTexts;  ///< In point order. Any may be missing.
    std::vector<RarityTiming> rarityTimings;
    float defaultCooldown = 8;  ///< Seconds, when the roll gives 0 or less.

    /// Ignored unless the point still holds `inst`.
    void OnGizmitExpired(int index, Gizmit* inst);
    /// Frees the point as an expiry does. A gizmit that has left the point stays with whoever has it now.
    void OnGizmitPickedUp(int spawnIndex);

protected:
    struct Point {
        engine::Ref<engine::SceneObject> transform;
        engine::Ref<Gizmit> activeGizmit;
        engine::Vec3 releasedAt = engine::kZero;
        const GizmitType* lastSpawnedType = nullptr;
        float cooldownTimer = 0;  ///< Seconds left.
        bool busy = false;
    };

    void AddPoint(const engine::Ref<engine::SceneObject>& transform);
    int PointCount() const { return static_cast<int>(points.size()); }
    bool IsPoint(int index) const { return index >= 0 && index < PointCount(); }
    engine::Text* TimerText(int index) const;

    /// One of `types`, each as likely as the next. None when there are none, or it has no template.
    const GizmitType* PickType(const std::vector<GizmitType>& types) const;
    /// Puts a gizmit from the pool on the point and starts its countdown.
    void Release(int index, const GizmitType& type, const engine::Pose& pose);

    RarityTiming GetTiming(const GizmitType* type) const;
    float GetCooldown(const GizmitType* type) const;
    /// Seconds from `low` to `high`, or `fallback` when that gives 0 or less.
    float Roll(float low, float high, float fallback) const;

    std::vector<Point> points;

private:
    /// Puts on the point whatever it begins its cycle with.
    virtual void Stock(int index) = 0;
    /// One frame of one point.
    virtual void Manage(int index, float dt) = 0;
    /// The point has given up its gizmit. Returns the seconds of its cooldown.
    virtual float BeginCooldown(int index) = 0;

    void OnStart() final;
    engine::Routine ManageLoop();
    void DespawnGizmit(int index);
    void FaceMainCamera(engine::SceneObject& object);

    engine::Ref<engine::Camera> cam;
};

}  // namespace game
