/*
 * Describes a gizmit as a template: trigger, navigation agent, rules component, animated figure
 * and floating labels. The type's values are copied into the component before the labels are made,
 * since those take their colours from the rarity. AddGizmitFigure builds the animated model alone
 * and also serves places that want a gizmit without its rules.
 */
#include "content/templates/GizmitTemplate.h"

#include "content/Props.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/gizmits/Gizmit.h"
#include "game/gizmits/GizmitLook.h"
#include "game/level/Layers.h"

namespace content {
namespace {

constexpr float kLabelRange = 30;  ///< Metres from the camera. Farther ones would only pile up.

// Two looping states driven by one flag, so the animator follows "IsMoving" in both directions.
// The model must have clips named "Idle" and "Walk".
std::shared_ptr<const AnimationGraph> IdleOrWalk(const Model& model) {
    using Graph = AnimationGraph;
    constexpr ParameterId kMoving = "IsMoving";
    Graph::Layer layer{
        .states = {Graph::Looping("Idle", model.Clip("Idle")), Graph::Looping("Walk", model.Clip("Walk"))},
        .transitions = {{"Idle", "Walk", Graph::IsTrue(kMoving)}, {"Walk", "Idle", Graph::IsFalse(kMoving)}}};
    return std::make_shared<Graph>(Graph{{std::move(layer)}});
}

// Takes the top of the first mesh found, in that mesh's own space. It equals the height above the
// ground if the mesh has its origin at the feet and is not scaled by a node.
float HeightOf(const SceneObject& figure) {
    return figure.GetInChildren<MeshRenderer>()->mesh->LocalBounds().high.y;
}

// Needs a gizmit whose values are already set, because the rarity picks the colours.
SceneObject& AddLabels(game::Gizmit& gizmit) {
    constexpr Vec2 kLine{4, 0.8f};
    SceneObject& labels = AddBillboard(gizmit.Object(), "Labels", kZero, {4, 2}, kLabelRange);
    gizmit.timetovisible = AddLabel(labels, "", 0.6f, {{0, 0.8f}, kLine});
    gizmit.nameText =
        AddLabel(labels, "", 0.52f, {{0, 0.25f}, kLine}, Lerp(ColorOf(gizmit.rarity), kWhite, 0.2f));
    gizmit.incomeText = AddLabel(labels, "", 0.48f, {{0, -0.25f}, kLine},
                                 gizmit.rarity == game::GizmitRarity::Epic ? kGold : kWhite);
    for (const auto& label : {gizmit.timetovisible, gizmit.nameText, gizmit.incomeText}) {
        label->outline = Text::kWidestOutline;
    }
    // The labels were created empty, and all three must be assigned before this call fills them.
    gizmit.RefreshUI();
    return labels;
}

void AddAgent(SceneObject& object) {
    auto& agent = object.Add<NavAgent>();
    agent.speed = 6;
    agent.acceleration = 30;
    agent.angularSpeed = 540;
    agent.passesGates = true;
    // Starts switched off, so a new gizmit does not navigate until something enables the agent.
    agent.SetEnabled(false);
}

constexpr float kUnseenGizmitRadius = 3;  ///< Metres: the largest gizmit with its shadow, and some to spare.

}  // namespace

// Whatever is neither Epic nor Rare turns green, so a new rarity would look like Common until it
// gets a line here.
Color ColorOf(game::GizmitRarity rarity) {
    if (rarity == game::GizmitRarity::Epic) return kPurple;
    return rarity == game::GizmitRarity::Rare ? kBlue : kGreen;
}

SceneObject& AddGizmitFigure(SceneObject& parent, std::string_view model) {
    SceneObject& figure = AddModel(parent, model);
    auto& animator = figure.Add<Animator>(IdleOrWalk(ModelNamed(parent, model)));

    // Neighbours idle out of step, without a draw from the game's random numbers.
    const int siblings = parent.Parent() ? parent.Parent()->ChildCount() : 0;
    // The count includes the figure just added. With 3 children beside each other and 1 figure the
    // phase is 4 * 0.382 = 1.528, hence 0.528; with a fourth it is 0.91. A parent without a parent
    // of its own counts as having no siblings.
    animator.startPhase = std::fmod(static_cast<float>(siblings + parent.ChildCount()) * 0.382f, 1.0f);
    animator.unseenRadius = kUnseenGizmitRadius;
    return figure;
}

Template GizmitTemplate(const game::GizmitType& type, std::string model) {
    // The type is captured by value, because the caller's record is moved away soon after the
    // template is made.
    return {type.displayName, [type, model = std::move(model)](SceneObject& object) {
                object.layer = game::layers::kGizmit;
                // The sphere reaches from 0.1 to 1.5 metres above the origin. As a trigger it
                // reports contact without blocking anyone.
                object.Add<SphereCollider>(0.7f, Vec3{0, 0.8f, 0}).SetTrigger();
                AddAgent(object);

                auto& gizmit = object.Add<game::Gizmit>();
                gizmit.CopyValuesOf(type);

                auto& look = object.Add<game::GizmitLook>();
                look.figure = AddGizmitFigure(object, model);
                // The figure has to be in place before its height can be measured.
                look.height = HeightOf(*look.figure);
                look.labels = AddLabels(gizmit);
            }};
}

}  // namespace content
