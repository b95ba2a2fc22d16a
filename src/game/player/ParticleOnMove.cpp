/*
 * Each frame compares the object's position with the last one and turns emission on or off to
 * match; without an effect it does nothing.
 */
#include "game/player/ParticleOnMove.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

void ParticleOnMove::OnCreate() {
    ps = Object().Get<ParticleEffect>();
    if (!ps) return log::Warning("[ParticleOnMove] No particle effect on {}.", Object().name);
    ps->Play();
    ps->emissionEnabled = false;
    // Squared once here to spare a root each frame: 0.01 m becomes 0.0001, which a step of 0.02 m
    // (0.0004) exceeds.
    thresholdSqr = minMoveThreshold * minMoveThreshold;
    lastPosition = Object().Position();
}

void ParticleOnMove::OnUpdate(float) {
    if (!ps) return;
    const Vec3 position = Object().Position();
    const bool moving = LengthSquared(position - lastPosition) > thresholdSqr;
    if (moving && !ps->IsPlaying()) ps->Play();
    ps->emissionEnabled = moving;
    lastPosition = position;
}

}  // namespace game
