/*
 * Places the five stalls at their markers in the land, letters their signs and makes each model's
 * "Zone" marker a trigger. AddStall does what they share and returns the zone, on which the caller
 * then puts what sets the stall apart: a tag, or a component for the last one.
 */
#include "content/level/Stalls.h"

#include "content/Props.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "game/level/ShopTrigger.h"
#include "game/level/Tags.h"

namespace content {
namespace {

/// Returns its zone, named after the site: "StallSellZone" for "StallSell".
SceneObject& AddStall(Level& level, const std::string& site, std::string_view model, std::string sign) {
    SceneObject& stall = AddScenery(level.root, model, Marker(level.land, site).WorldPose());
    AddSignText(Marker(stall, "Sign"), std::move(sign), {6, 1.4f});
    SceneObject& zone = Marker(stall, "Zone");
    // Renamed only after the lookup by "Zone", the name that the models share.
    zone.name = site + "Zone";
    zone.Add<SphereCollider>(2.1f, kUp * 0.5f).SetTrigger();
    return zone;
}

}  // namespace

void AddStalls(Level& level) {
    AddStall(level, "StallSpeed", "stall_speed", "SPEED").tag = game::tags::kSpeed;
    AddStall(level, "StallCapacity", "stall_capacity", "CAPACITY").tag = game::tags::kCapacity;
    AddStall(level, "StallSell", "stall_sell", "SELL").tag = game::tags::kShop;
    AddStall(level, "StallGear", "stall_gear", "GEAR").tag = game::tags::kGearShop;
    AddStall(level, "StallShop", "stall_shop", "SHOP").Add<game::ShopTrigger>();
}

}  // namespace content
