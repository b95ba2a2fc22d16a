/*
 * Sets up short particle bursts. AddBurst gives the common base, the functions for dust, confetti
 * and sparkle tune it, and Burst wraps one of them in a template that plays when enabled and then
 * either removes its object or leaves it for reuse.
 */
#include "content/templates/Effects.h"

#include "content/ui/Theme.h"
#include "engine/render/ParticleEffect.h"

namespace content {
namespace {

// Leaves the questions of when to play and what happens afterwards to the caller.
ParticleEffect& AddBurst(SceneObject& object, const std::string& image, int count) {
    auto& effect = object.Add<ParticleEffect>();
    effect.image = "images/particles/" + image + ".png";
    effect.duration = 0.1f;
    effect.burst = count;
    return effect;
}

ParticleEffect& AddDust(SceneObject& object) {
    ParticleEffect& dust = AddBurst(object, "puff", 16);
    dust.area = {0.6f, 0.2f, 0.6f};
    dust.spread = 85;
    dust.speed = {3, 7};
    dust.drag = 4;
    dust.size = {0.8f, 1.4f};
    // Pairs of life fraction and scale: a puff of size 1 starts at 0.6 and swells to 1.3 by its
    // end.
    dust.sizeOverLife = {{{0, 0.6f}, {1, 1.3f}}};
    dust.colors = {Rgb(0xFFF4DC), Rgb(0xEBD3A8)};
    return dust;
}

ParticleEffect& AddConfetti(SceneObject& object) {
    ParticleEffect& confetti = AddBurst(object, "confetti", 48);
    confetti.area = Vec3{0.4f};
    confetti.spread = 40;
    confetti.speed = {7, 14};
    confetti.drag = 2;
    confetti.gravity = 9;
    confetti.lifetime = {1.2f, 1.8f};
    confetti.spin = {-400, 400};
    confetti.colors = {kGold, kGreen, kBlue, kPurple, kRed};
    return confetti;
}

// `add` configures an effect on the object and returns a reference to it. Both flags are set after
// that call, so they override whatever `add` chose, including the silence of AddSparkle. The
// lambda keeps copies of `add` and `afterwards`, as it runs long after this function; it does not
// use `name`, which can therefore be moved away.
template <class AddEffect>
Template Burst(std::string name, Afterwards afterwards, AddEffect add) {
    return {std::move(name), [=](SceneObject& object) {
                ParticleEffect& effect = add(object);
                effect.playOnEnable = true;
                effect.destroyWhenFinished = afterwards == Afterwards::Destroy;
            }};
}

}  // namespace

ParticleEffect& AddSparkle(SceneObject& object, Color color) {
    ParticleEffect& sparkle = AddBurst(object, "star", 18);
    sparkle.playOnEnable = false;
    sparkle.area = Vec3{0.4f};
    sparkle.spread = 100;
    sparkle.speed = {4, 9};
    sparkle.drag = 3.5f;
    sparkle.size = {0.4f, 0.75f};
    sparkle.spin = {-240, 240};
    // Stars are at full size halfway through their life and shrink to a fifth by its end, so they
    // dwindle instead of popping out.
    sparkle.sizeOverLife = {{{0.5f, 1}, {1, 0.2f}}};
    sparkle.colors = {color, color, kWhite};
    return sparkle;
}

Template DustBurst(Afterwards afterwards) {
    return Burst("Dust", afterwards, AddDust);
}

Template SparkleBurst(Color color, Afterwards afterwards) {
    // The return type must be spelled out. A deduced one would drop the reference and return a
    // copy, to which the reference in Burst cannot bind.
    return Burst("Sparkle", afterwards,
                 [color](SceneObject& object) -> ParticleEffect& { return AddSparkle(object, color); });
}

Template ConfettiBurst(Afterwards afterwards) {
    return Burst("Confetti", afterwards, AddConfetti);
}

}  // namespace content
