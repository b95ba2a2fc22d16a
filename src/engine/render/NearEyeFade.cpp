/*
 * Turns the distance between the main camera and a point of the object into an alpha for the
 * meshes below, and remembers the faded ones so that a later frame can restore them.
 */
#include "engine/render/NearEyeFade.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {

void NearEyeFade::OnLateUpdate(float /*dt*/) {
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return;
    const float distance = glm::distance(camera->Object().Position(), Object().ToWorld(centre));
    // With shownFrom 2 and goneWithin 1, a distance of 1.5 gives 0.5. The floor avoids dividing by
    // zero when both are equal.
    const float opacity =
        std::clamp((distance - goneWithin) / std::max(shownFrom - goneWithin, 1e-3f), 0.0f, 1.0f);
    // Mostly the eye is far, and the meshes stay as they were.
    if (opacity == 1 && faded.empty()) return;

    Object().GetAllInChildren(meshes, Search::IncludeInactive);
    for (MeshRenderer* renderer : meshes) renderer->tint.a = opacity;
    for (const Ref<MeshRenderer>& was : faded) {
        MeshRenderer* renderer = was.Get();
        if (renderer && std::ranges::find(meshes, renderer) == meshes.end()) renderer->tint.a = 1;
    }
    faded.clear();
    if (opacity < 1) faded.assign(meshes.begin(), meshes.end());
}

}  // namespace engine
