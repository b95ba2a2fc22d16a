/*
 * Has the world's Navigation refresh its gates whenever one is enabled or disabled.
 */
#include "engine/navigation/NavGate.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace engine {

void NavGate::OnEnable() {
    GetWorld().Use<Navigation>().RefreshGates();
}

void NavGate::OnDisable() {
    GetWorld().Use<Navigation>().RefreshGates();
}

}  // namespace engine
