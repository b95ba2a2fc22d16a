/*
 * Simulates particles on the CPU. Play arms the emitter, and each late update ages the living
 * particles and then emits those now due, so new ones start unaged. The object's path since the
 * last frame decides where they appear.
 */
#include "engine/render/ParticleEffect.h"

#include <bit>

#include "engine/core/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Metres in one frame beyond which the object is taken to have jumped, and leaves no trail.
constexpr float kLongestStride = 5;

}  // namespace

void ParticleEffect::Play() {
    if (emitting) return;
    emitting = starting = true;
    elapsed = owed = 0;
}

void ParticleEffect::OnEnable() {
    bitmap = &GetWorld().Service<Assets>().Get<Bitmap>(image);
    const float place = glm::dot(Object().Position(), Vec3{1, 7, 31});
    // Mixes frame and place, so that effects enabled together in different spots can look
    // different.
    random = Random{GetTime().frame << 32 | std::bit_cast<std::uint32_t>(place)};
    GetWorld().Use<Roster<ParticleEffect>>().Add(*this);
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    GetWorld().Use<Roster<ParticleEffect>>().Remove(*this);
    particles.clear();
    emitting = false;
}

void ParticleEffect::OnLateUpdate(float dt) {
    if (!IsPlaying()) return;
    Age(dt);
    if (emitting) EmitDue(dt);
    if (destroyWhenFinished && !IsPlaying()) Object().Destroy();
}

void ParticleEffect::Age(float dt) {
    // Exponential decay makes the loss independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float keptSpeed = std::exp(-drag * dt);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - kUp * gravity * dt) * keptSpeed;
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
        particle.age += dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::EmitDue(float dt) {
    const Vec3 origin = Object().Position();
    // On a start, lastOrigin may be left over from an earlier run.
    if (starting || glm::distance(origin, lastOrigin) > kLongestStride) lastOrigin = origin;

    if (emissionEnabled) {
        // At a rate of 30 and 60 frames a second, each frame adds 0.5, so every second frame emits
        // one particle.
        owed += rate * dt + (starting ? static_cast<float>(burst) : 0);
        // Spread along the way, so that a fast trail has no clumps.
        for (; owed >= 1; --owed) Emit(Lerp(lastOrigin, origin, random.Value()));
    }
    lastOrigin = origin;
    starting = false;
    elapsed += dt;
    // A burst without a rate is over after its first frame, whatever the duration.
    if (!looping && (elapsed >= duration || rate <= 0)) emitting = false;
}

void ParticleEffect::Emit(Vec3 origin) {
    // Drawing the height evenly, not the angle, spreads directions evenly over the sphere. A
    // spread of 180 draws from -1 to 1, and one of 90 from 0 to 1, the upper half.
    const float up = Draw({std::cos(glm::radians(spread)), 1});
    const Vec3 direction =
        AroundAxis(kUp, Draw({0, 360})) * Vec3{std::sqrt(std::max(1 - up * up, 0.0f)), up, 0};
    const Vec3 offset = area * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
    const bool spins = spin.low != 0 || spin.high != 0;
    particles.push_back({.position = origin + Object().Rotation() * offset,
                         .velocity = Object().Rotation() * direction * Draw(speed),
                         .color = colors.empty() ? kWhite : colors[random.IndexIn(colors)],
                         .size = Draw(size),
                         .angle = spins ? Draw({0, 360}) : 0,
                         .spin = Draw(spin),
                         .lifetime = std::max(Draw(lifetime), 0.001f)});
}

}  // namespace engine
