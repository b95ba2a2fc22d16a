#pragma once

#include "content/Prelude.h"

namespace engine {
class ParticleEffect;
}

/// Bursts of particles. Each plays whenever its object is enabled.
namespace content {

/// What becomes of an effect's object when the last particle has died.
enum class Afterwards {
    Destroy,  ///< For `World::Spawn`.
    Stay,     ///< For the pool, or an object that is played again.
};

/// A low cloud, as of something heavy landing or breaking.
Template DustBurst(Afterwards afterwards = Afterwards::Destroy);
/// Stars that fly out and hang in the air.
Template SparkleBurst(Color color, Afterwards afterwards = Afterwards::Destroy);
/// A fountain of coloured paper.
Template ConfettiBurst(Afterwards afterwards = Afterwards::Destroy);

/// The sparkle on an object of the scene, silent until it is told to Play.
ParticleEffect& AddSparkle(SceneObject& object, Color color);

}  // namespace content
