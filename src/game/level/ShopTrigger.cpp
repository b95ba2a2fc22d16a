/*
 * Opens the shop panel when the player enters, using isentered to ignore further entries until an
 * exit clears it.
 */
#include "game/level/ShopTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/level/Tags.h"
#include "game/shop/ShopManagerScript.h"

namespace game {

void ShopTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().tag != tags::kPlayer || isentered) return;
    // Set even when there is no shop instance, so that visit does not try again.
    isentered = true;
    if (ShopManagerScript::Instance) ShopManagerScript::Instance->ActivePanel();
}

void ShopTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.Object().tag == tags::kPlayer) isentered = false;
}

}  // namespace game
