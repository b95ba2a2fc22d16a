/*
 * Enlists each enabled sky with its world and picks the one that the roster visits last.
 */
#include "engine/render/Sky.h"

#include "engine/core/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {

Sky* Sky::Current(World& world) {
    Sky* last = nullptr;
    world.Use<Roster<Sky>>().ForEach([&](Sky& sky) { last = &sky; });
    return last;
}

void Sky::OnEnable() {
    // Looked up only here, so a panorama renamed later shows once the sky is enabled again.
    image = panorama.empty() ? nullptr : &GetWorld().Service<Assets>().Get<Bitmap>(panorama);
    GetWorld().Use<Roster<Sky>>().Add(*this);
}

void Sky::OnDisable() {
    GetWorld().Use<Roster<Sky>>().Remove(*this);
}

}  // namespace engine
