#include "content/level/Bases.h"

#include "content/GlassFence.h"
#include "content/Props.h"
#include "content/templates/Effects.h"
#include "content/templates/GizmitTable.h"
#include "content/ui/Widgets.h"
#include "engine/navigation/NavGate.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseLockController.h"
#include "game/bases/BaseSlot.h"
#include "game/bases/EnemyBaseLockController.h"
#include "game/bases/GizmitSlotRefillManager.h"
#include "game/gizmits/GizmitSpawner.h"
#include "game/level/CameraDodger.h"
#include "game/level/GameManager.h"
#include "game/level/Layers.h"
#include "game/level/QuietDuringNotice.h"
#include "game/level/TextMirror.h"

namespace content {
namespace {

using game::BaseController;
using game::GizmitRarity;

struct Rival {
    const char* title;
    Color color;
    float rareFactor;  ///< On the weights of the gizmit table.
    float epicFactor;
};

// The drawn walls' tops, in metres; their colliders stand higher, so that nobody jumps them.
constexpr float kHomeWallTop = 1.02f;
constexpr float kRivalWallTop = 1.15f;

/// The farther from home, the better the loot, and so the more often the gate is shut.
constexpr Rival kRivals[] = {
    {"Grabby's Den", Rgb(0xFF7A3D), 0.5f, 0},
    {"Snatch Shack", Rgb(0xFF5FA8), 0.5f, 0},
    {"Fort Filch", Rgb(0xF2484E), 2.5f, 0},
    {"Baron Swipe's", Rgb(0x8E6BFF), 2.5f, 6},
};

game::BaseSlot& AddSlot(SceneObject& marker) {
    SceneObject& pad = AddScenery(marker, "slot_pad", marker.WorldPose());
    marker.Add<SphereCollider>(1.6f, kUp * 0.5f).SetTrigger();
    auto& slot = marker.Add<game::BaseSlot>();
    slot.gizmitContainer = Marker(pad, "Gizmit");
    return slot;
}

/// The board over the entrance, read from both sides, `drop` metres below where the model hangs it. It hangs
/// just where the camera passes.
Text& AddNameSign(SceneObject& building, Vec2 size, float drop) {
    const Vec3 hung = Marker(building, "Sign").LocalPosition();
    SceneObject& sign = building.AddChild("NameSign", hung);
    for (const char* part : {"SignBoard", "Sign", "SignBack"}) Marker(building, part).SetParent(&sign);
    sign.SetLocalPosition(hung - kUp * drop);
    // Hung lower, it comes nearer the camera that passes under it, and makes way sooner.
    sign.Add<game::CameraDodger>().clearance += 4 * drop;

    Text& front = AddSignText(Marker(sign, "Sign"), "Home", size);
    sign.Add<game::TextMirror>(front, AddSignText(Marker(sign, "SignBack"), "", size));
    return front;
}

BaseController& AddBase(SceneObject& building, BaseController::OwnerType owner, Vec2 signSize,
                        float signDrop = 0) {
    auto& base = building.Add<BaseController>();
    base.baseOwner = owner;
    base.entryPoint = Marker(building, "Entry");
    base.baseNameText = AddNameSign(building, signSize, signDrop);
    return base;
}

/// A pad that shows the lock's state, and an open gate with no collider.
template <class Lock>
Lock& AddLock(SceneObject& building) {
    SceneObject& pad = AddScenery(building, "lock_pad", Marker(building, "LockPad").WorldPose());
    auto& lock = pad.Add<Lock>();
    lock.lockRenderer = Marker(pad, "Pad").Get<MeshRenderer>();
    lock.unlockedColor = kGreen;
    lock.lockedColor = kRed;
    lock.gateObject = AddModel(Marker(building, "Gate"), "scenery/gate");
    lock.gateObject->SetActive(false);
    return lock;
}

void AddCashDisplay(game::BaseSlot& slot) {
    constexpr Vec2 kSize{3.4f, 0.9f};
    SceneObject& board = AddBillboard(slot.Object(), "Cash", kUp * 2.3f, kSize, 34);
    slot.cashText = AddLabel(board, "", 0.6f, {{}, kSize}, kGold);
    slot.cashText->outline = Text::kWidestOutline;
    slot.onCollected.Add(AddSparkle(slot.Object().AddChild("Sparkle", kUp), kGold), &ParticleEffect::Play);
}

void AddHomeLock(SceneObject& building) {
    constexpr Vec2 kLabelSize{7, 1};
    auto& lock = AddLock<game::BaseLockController>(building);
    lock.Object().Add<SphereCollider>(1.7f, kUp * 0.5f).SetTrigger();
    SceneObject& board = AddBillboard(Marker(lock.Object(), "Label"), "Status", kZero, kLabelSize, 34);
    // The player stands under it, and the home's walls may bring the camera close.
    board.Get<Canvas>()->nearFade = 3;
    lock.label = AddLabel(board, "", 0.55f, {{}, kLabelSize});
    // Locking says so in a notice first, and the countdown follows.
    board.Add<CanvasGroup>();
    board.Add<game::QuietDuringNotice>().speaker = lock;

    // It closes the way for those who navigate, and is thin air to the player.
    lock.gateObject->Add<NavGate>().size = Marker(*lock.gateObject, "Solid_Gate_00").LocalScale() * 2.0f;
}

void AddRivalLock(SceneObject& building) {
    SceneObject& gate = *AddLock<game::EnemyBaseLockController>(building).gateObject;
    AddSolids(gate);
    Marker(gate, "Solid_Gate_00").layer = game::layers::kBarrier;
}

void AddRefill(SceneObject& building, const Rival& rival) {
    auto& refill = building.Add<game::GizmitSlotRefillManager>();
    refill.stickToSpawnPoint = false;
    refill.gizmitTypes = GizmitTable::Of(building.GetWorld()).All();
    for (game::GizmitType& type : refill.gizmitTypes) {
        if (type.rarity == GizmitRarity::Rare) type.weight *= rival.rareFactor;
        if (type.rarity == GizmitRarity::Epic) type.weight *= rival.epicFactor;
    }
}

void AddRivalBase(Level& level, const SceneObject& site, const Rival& rival) {
    SceneObject& building = AddScenery(level.root, "rival_base", site.WorldPose());
    building.name = rival.title;
    AddGlassOverBarriers(building, kRivalWallTop);
    for (const char* part : {"Tint", "GroundTint"})
        Marker(building, part).Get<MeshRenderer>()->tint = rival.color;

    BaseController& base = AddBase(building, BaseController::OwnerType::Enemy, {7, 1.6f});
    base.enemyName = rival.title;
    for (SceneObject* marker : Markers(building, "Slot")) {
        // Undoes the refill's shrinking, or a stolen gizmit would stay small at home until the next run.
        AddSlot(*marker).gizmitContainer->SetLocalScale(1 / game::GizmitSlotRefillManager::kRefillScale);
    }
    AddRivalLock(building);
    AddRefill(building, rival);
    level.manager.enemyBases->emplace_back(base);
}

}  // namespace

void AddHome(Level& level) {
    SceneObject& building = AddScenery(level.root, "home", Marker(level.land, "Home").WorldPose());
    AddGlassOverBarriers(building, kHomeWallTop);
    // Low enough to read under the balance, the goal and the banner from where the player starts, and still
    // clear of the gate.
    level.home = &AddBase(building, BaseController::OwnerType::Player, {8, 1.8f}, 1.1f);
    for (SceneObject* marker : Markers(building, "Slot")) AddCashDisplay(AddSlot(*marker));
    AddHomeLock(building);
    level.manager.playerBases->emplace_back(level.home);

    SceneObject& typeRegister = level.root.AddChild("GizmitRegister");
    typeRegister.Add<game::GizmitSpawner>().gizmitTypes = GizmitTable::Of(level.root.GetWorld()).All();
    typeRegister.SetActive(false);
}

void AddRivalBases(Level& level) {
    const std::vector<SceneObject*> sites = Markers(level.land, "RivalBase");
    for (std::size_t i = 0; i < sites.size(); ++i) {
        AddRivalBase(level, *sites[i], kRivals[i % std::size(kRivals)]);
    }
}

}  // namespace content
