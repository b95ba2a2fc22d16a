/*
 * Gives a behaviour, on its creation, the manager on its own object and a code hashed from its
 * concrete type.
 */
#include "game/player/locomotion/GenericBehaviour.h"

#include <typeinfo>

#include "engine/scene/SceneObject.h"
#include "game/player/locomotion/BasicBehaviour.h"

namespace game {

void GenericBehaviour::OnCreate() {
    behaviourManager = Object().Get<BasicBehaviour>();
    behaviourCode = typeid(*this).hash_code();
}

}  // namespace game
