/*
 * Moves a camera by random offsets around a rest position for the length of a shake. Each running
 * routine holds one count on the shared shaker: the first notes the rest position, and the last to
 * end puts the camera back.
 */
#include "game/level/CameraShaker.h"

#include "engine/scene/World.h"

namespace game {

/// Counts one shake for as long as its routine lives, however that ends.
class CameraShaker::Hold {
public:
    Hold(CameraShaker& shaker, engine::SceneObject& camera) : shaker(shaker), camera(camera) {
        // A later shake would find the camera already displaced, and take that for its rest.
        if (shaker.runningShakes++ == 0) shaker.restPosition = camera.LocalPosition();
    }

    ~Hold() {
        // The count goes down even when the camera is gone, so the next first shake still notes a
        // fresh rest position.
        if (shaker && --shaker->runningShakes == 0 && camera) camera->SetLocalPosition(shaker->restPosition);
    }

    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    engine::Ref<CameraShaker> shaker;
    engine::Ref<engine::SceneObject> camera;
};

engine::Routine CameraShaker::Shake(engine::Ref<CameraShaker> shaker, engine::Ref<engine::SceneObject> camera,
                                    float duration, float magnitude) {
    if (!shaker || !camera) co_return;
    const Hold hold{*shaker, *camera};
    const engine::World& world = camera->GetWorld();

    for (float elapsed = 0; elapsed < duration && shaker && camera;) {
        const float dt = world.GetTime().delta;
        elapsed += dt;
        // A paused game shows a still picture.
        if (dt > 0) {
            const float x = world.GetRandom().Range(-1, 1) * magnitude;
            const float y = world.GetRandom().Range(-1, 1) * magnitude;
            // Starting from the rest position each time keeps the offsets from adding up into a
            // drift.
            camera->SetLocalPosition(shaker->restPosition + engine::Vec3{x, y, 0});
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
