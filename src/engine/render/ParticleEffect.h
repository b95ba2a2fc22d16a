#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace engine {

struct Bitmap;

/// Sends out small pictures that face the camera and live in world space, on game time.
class ParticleEffect final : public Component {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float low;
        float high;
    };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    std::string image = "images/particles/puff.png";  ///< Read when the effect is enabled.
    bool playOnEnable = true;
    bool looping = false;
    bool destroyWhenFinished = false;  ///< Destroys the object once the last particle has died.
    bool emissionEnabled = true;       ///< While off, the effect plays on but makes no new particles.
    float duration = 1;                ///< Seconds of emission, unless looping.
    int burst = 0;                     ///< Particles sent out at once by Play.
    float rate = 0;                    ///< Particles a second.

    Vec3 area = kZero;           ///< Half the size of the box, in local space, in which particles start.
    float spread = 180;          ///< Degrees by which they may stray from the object's up.
    Range speed{1, 2};           ///< Metres a second.
    Range lifetime{0.5f, 0.8f};  ///< Seconds.
    Range size{0.3f, 0.5f};      ///< Metres across.
    Range spin{0, 0};            ///< Degrees a second. Particles that spin start at a random angle.
    float gravity = 0;           ///< Metres a second squared, downwards.
    float drag = 0;              ///< The rate, per second, at which speed dies away.

    std::vector<Color> colors{kWhite};  ///< Each particle takes one of these.
    Color endTint = kWhite;             ///< Multiplies the colour more and more over a life.
    Curve sizeOverLife;                 ///< A factor, over a life from 0 to 1.
    Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};

    /// Starts emitting from the beginning. Does nothing while already emitting.
    void Play();
    /// Stops emitting; the particles live out their lives.
    void Stop() { emitting = false; }
    /// True while emitting, or while a particle lives.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    const std::vector<Particle>& Particles() const { return particles; }
    const Bitmap* Image() const { return bitmap; }

private:
    void OnEnable() override;
    void OnLateUpdate(float dt) override;
    void OnDisable() override;

    void Age(float dt);
    void EmitDue(float dt);
    void Emit(Vec3 origin);
    float Draw(Range range) { return random.Range(range.low, range.high); }

    std::vector<Particle> particles;
    const Bitmap* bitmap = nullptr;
    Random random{0};  ///< Its own, so that looks never change the course of a game.
    Vec3 lastOrigin = kZero;
    float elapsed = 0;
    float owed = 0;  ///< The fraction of a particle carried over between frames.
    bool emitting = false;
    bool starting = false;
};

}  // namespace engine
