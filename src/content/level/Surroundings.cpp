/*
 * Adds the turning sky and a navigation mesh over the default and barrier layers, with the
 * player's spawn as the point from which ground must be reachable.
 */
#include "content/level/Surroundings.h"

#include "content/Props.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Sky.h"
#include "game/level/Layers.h"
#include "game/level/SkyboxRotator.h"

namespace content {

void AddSurroundings(Level& level) {
    SceneObject& sky = level.root.AddChild("Sky");
    sky.Add<Sky>();
    sky.Add<game::SkyboxRotator>().rotationSpeed = 0.6f;

    auto& mesh = level.root.AddChild("NavMesh").Add<NavMesh>();
    mesh.layers = {Layer::Default, game::layers::kBarrier};
    mesh.reachableFrom = Marker(level.land, "PlayerSpawn").Position();
}

}  // namespace content
