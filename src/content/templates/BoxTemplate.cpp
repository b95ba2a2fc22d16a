/*
 * Describes a gift box as a template: the model, a collider measured from a marker in that model,
 * the breakable box component, a floating health bar and the burst played on breaking. The rarity
 * colour is worked out once and runs through both the bar and the burst. Everything the template
 * needs is captured by value, because it is run after the function that made it has returned.
 */
#include "content/templates/BoxTemplate.h"

#include "content/Props.h"
#include "content/templates/Effects.h"
#include "content/templates/GizmitTemplate.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "game/level/Layers.h"
#include "game/level/Tags.h"
#include "game/tsunami/TsunamiBox.h"

namespace content {
namespace {

// In metres.
constexpr Vec2 kBarSize{2.8f, 0.62f};
constexpr float kBarRange = 55;

/// Shreds of wrapping paper among stars, from the middle of a box.
Template WrappingBurst(Color color) {
    // Two effects on one object: the stars on a raised child and the shreds on the object itself.
    // AddSparkle leaves its effect silent, so it has to be told to play on enabling. The clean-up
    // flag sits on the shreds, whose object also owns the stars.
    return {"WrappingBurst", [color](SceneObject& object) {
                ParticleEffect& stars = AddSparkle(object.AddChild("Stars", kUp * 1.5f), kGold);
                stars.playOnEnable = true;

                auto& shreds = object.Add<ParticleEffect>();
                shreds.image = "images/particles/confetti.png";
                shreds.destroyWhenFinished = true;
                shreds.duration = 0.1f;
                shreds.burst = 26;
                shreds.area = {1.1f, 0, 1.1f};
                shreds.spread = 40;
                shreds.speed = {8, 14};
                shreds.drag = 1.5f;
                shreds.gravity = 14;
                shreds.lifetime = {0.9f, 1.2f};
                shreds.size = {0.4f, 0.7f};
                shreds.spin = {-400, 400};
                shreds.colors = {color, color, kWhite};
            }};
}

// The bar and its text fill the same rectangle, so the number lies across the bar. The box keeps
// the board, the fill and the text, and so must already have been added to its object.
void AddHealthBar(game::TsunamiBox& box, Vec3 position, Color color) {
    SceneObject& board = AddBillboard(box.Object(), "Health", position, kBarSize, kBarRange);
    box.uiRoot = board;
    box.healthFill = AddBar(board, "Bar", color, {{}, kBarSize});
    box.healthText = AddLabel(board, "", 0.46f, {{}, kBarSize});
    box.healthText->outline = Text::kWidestOutline;

    // A sprite's borders are measured in centimetres here.
    for (Image* image : board.GetAllInChildren<Image>()) {
        // Applies to the images that are on the board by now, so one added later would need the
        // same conversion.
        image->borderScale *= Image::kPixelsPerMetre / Image::kPixelsPerUnit;
    }
}

}  // namespace

Template BoxTemplate(game::GizmitRarity rarity, std::string model) {
    const Color color = ColorOf(rarity);
    return {"GiftBox", [color, burst = WrappingBurst(color), model = std::move(model)](SceneObject& object) {
                object.tag = game::tags::kGiftBox;
                object.layer = game::layers::kBarrier;  // The camera should not dodge every box it passes.
                SceneObject& figure = AddModel(object, model);
                // The marker is taken as a cube reaching from -1 to 1, so its scale is half the
                // size: a scale of 0.9 gives a collider 1.8 wide. Its local position serves as the
                // collider's centre on the box object, which holds as long as the figure stands
                // unshifted on that object's origin and the marker lies directly below the figure.
                const SceneObject& solid = Marker(figure, "Solid_Box_00");
                object.Add<BoxCollider>(solid.LocalScale() * 2.0f, solid.LocalPosition());

                auto& box = object.Add<game::TsunamiBox>();
                // The figure is scaled and not the whole object, so a punch leaves the collider
                // and the health bar at their size.
                box.scaleTarget = figure;
                box.punchDuration = 0.3f;
                box.punchVibrato = 10;
                box.breakFx = burst;
                AddHealthBar(box, Marker(figure, "Label").LocalPosition(), color);
            }};
}

}  // namespace content
