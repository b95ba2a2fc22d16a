/*
 * Takes the material's tiling and vertical offset at the start, then gives the renderer a new
 * offset each frame.
 */
#include "game/effects/MaterialYOffsetTween.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace game {

void MaterialYOffsetTween::OnStart() {
    if (!targetRenderer) targetRenderer = Object().Get<engine::MeshRenderer>();
    if (!targetRenderer) return;

    const engine::Material* material = targetRenderer->SharedMaterial(materialIndex);
    if (!material || !material->baseMap) return engine::log::Warning("Material missing _BaseMap");
    baseScale = material->tiling;
    baseY = material->offset.y;
}

void MaterialYOffsetTween::OnUpdate(float /*dt*/) {
    if (!targetRenderer) return;
    // Worked out from the total time, not added up per frame, so rounding does not pile up: at
    // speed 0.2, ten seconds give 2 repeats.
    const auto offset = static_cast<float>(baseY + GetTime().now * speed);
    targetRenderer->SetBaseMapTransform(materialIndex, {baseScale, 0, offset});
}

}  // namespace game
