#include "engine/render/passes/DrawList.h"

#include <limits>
#include <tuple>

#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kDetailPixels = 3;      ///< Details that look smaller than this may go.
constexpr float kDetailTexels = 1.1f;   ///< The same in the shadow map.
constexpr float kSmallestPixels = 3;    ///< Half the size of the smallest mesh that is drawn.
constexpr float kShadowBlurTexels = 2;  ///< How far beyond a caster its shadow may be felt.
constexpr float kFadeSeconds = 0.25f;   ///< From whole to see-through, and back.
constexpr float kSightMargin = 0.3f;    ///< Metres around the subject's capsule that are kept clear.
/// Shares of the screen that the box round a piece takes, from where it starts to fade farther out than the
/// least reach to where it fades as far as it may.
constexpr float kLoomingFrom = 0.1f;
constexpr float kLoomingFully = 0.3f;
constexpr float kClearOfSubject = 1.5f;  ///< Metres in front of the subject that what looms keeps to.
constexpr float kReachStep = 0.25f;      ///< Metres, so that what fades alike is drawn together.

/// Whether the segment from `from` along `way` (its whole length) passes through the extent.
bool Crosses(const Extent& extent, Vec3 from, Vec3 way) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = extent.centre[axis] - extent.half[axis];
        const float high = extent.centre[axis] + extent.half[axis];
        if (std::abs(way[axis]) < 1e-9f) {
            if (from[axis] < low || from[axis] > high) return false;
            continue;
        }
        float near = (low - from[axis]) / way[axis];
        float far = (high - from[axis]) / way[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

bool IsAtOrBelow(const SceneObject& object, const SceneObject* root) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == root) return true;
    }
    return false;
}

Shading ShadingOf(const Material& material, float alpha, bool nearShadows) {
    if (material.surface == Surface::Blended || alpha < 1) return Shading::Blended;
    if (material.surface == Surface::Water) return Shading::Water;
    if (material.baseMap) return Shading::Textured;
    return nearShadows && material.lit ? Shading::Shadowed : Shading::Plain;
}

float LargestScale(const Mat4& matrix) {
    return std::sqrt(
        std::max({LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])}));
}

bool ReceivesShadows(Shading shading) {
    return shading == Shading::Shadowed || shading == Shading::Textured;
}

/// Where a piece may be in the world. Limbs reach beyond the pose in which they were modelled.
Extent Reach(Extent local, const Mat4& placement, bool skinned) {
    if (skinned) local.half = Vec3{1.5f * glm::length(local.half)};
    return local.Moved(placement);
}

/// The share of the screen that the box round `extent` covers, all of it when the box reaches the eye, but
/// no more than it would upright in front of the eye: what lies flat does not loom.
float ShareOfScreen(const Extent& extent, const View& view) {
    Vec2 least{1};
    Vec2 most{-1};
    float nearest = std::numeric_limits<float>::max();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vec4 clip = view.viewProjection * Vec4{extent.centre + sign * extent.half, 1};
        nearest = std::min(nearest, clip.w);
        if (clip.w <= view.nearClip) continue;
        least = glm::min(least, Vec2{clip} / clip.w);
        most = glm::max(most, Vec2{clip} / clip.w);
    }
    if (nearest <= view.nearClip) return 1;
    const Vec2 size = glm::max(glm::min(most, Vec2{1}) - glm::max(least, Vec2{-1}), Vec2{0});
    // The rows of the matrix that give the picture's width and height are shrunk by the metres that the
    // picture spans at 1 m.
    const Mat4& m = view.viewProjection;
    const Vec2 spread{2 / glm::length(Vec3{m[0][0], m[1][0], m[2][0]}),
                      2 / glm::length(Vec3{m[0][1], m[1][1], m[2][1]})};
    const float upright = 2 * std::max(extent.half.x, extent.half.z) * 2 * extent.half.y;
    return std::min(size.x * size.y / 4, upright / (nearest * nearest * spread.x * spread.y));
}

}  // namespace

float DrawList::SubjectDepth(const View& view) {
    if (!view.subject) return 0;
    float depth = std::numeric_limits<float>::max();
    for (const Vec3 end : *view.subject) depth = std::min(depth, (view.viewProjection * Vec4{end, 1}).w);
    // Behind the eye, the subject is hidden by nothing in front.
    return depth <= view.nearClip ? 0 : depth - 0.5f * view.subjectRadius;
}

struct DrawList::Sight {
    const View& view;
    Frustum camera;
    Frustum sun;
    float shadowTolerance;
    float shadowBlur;  ///< Metres.
    float fadeStep;    ///< How far a fade moves in this frame.
    const SceneObject* subject;
    float leastReach;    ///< Metres from the eye within which everything that fades is see-through.
    float loomingReach;  ///< The same for what takes much of the view.
};

void DrawList::Gather(World& world, const View& view, const ShadowMap& shadows, const SceneObject* subject) {
    ++frame;
    const float fadeStep = static_cast<float>(std::clamp(view.now - lastNow, 0.0, 1.0)) / kFadeSeconds;
    lastNow = view.now;
    pieces.Prune();
    matrices.clear();
    for (auto* list : {&casters, &solid, &blended}) list->clear();

    const float leastReach = view.nearClip + (view.subject ? kNearFade : kNearFadeWithoutSubject);
    const Sight sight{view,
                      Frustum{view.viewProjection},
                      Frustum{shadows.ViewProjection()},
                      kDetailTexels * shadows.TexelSize(),
                      kShadowBlurTexels * shadows.TexelSize(),
                      fadeStep,
                      subject,
                      leastReach,
                      std::max(leastReach, SubjectDepth(view) - kClearOfSubject)};
    world.Use<Roster<MeshRenderer>>().ForEach(
        [&](const MeshRenderer& renderer) { Consider(renderer, sight); });
    // What was not drawn in this frame starts whole when it is drawn again.
    std::erase_if(fading, [&](const auto& entry) { return entry.second.frame != frame; });
    KeepCastersInSight(sight);

    // The geometry settles ties, so that surfaces in one plane do not swap from frame to frame. What fades
    // keeps together, as it is drawn in calls of its own.
    std::ranges::sort(solid, {}, [](const DrawItem& item) {
        return std::tuple{item.shading,  item.fade > 0,    item.nearReach, item.material->baseMap,
                          item.distance, item.firstMatrix, item.geometry};
    });
    std::ranges::sort(blended, {}, [](const DrawItem& item) {
        return std::tuple{-item.distance, item.firstMatrix, item.geometry};
    });
}

void DrawList::Consider(const MeshRenderer& renderer, const Sight& sight) {
    if (!renderer.mesh || renderer.mesh->Parts().empty()) return;
    // Even out of sight, so that a scene is cut up as it loads and not while it is being played.
    const std::vector<Piece>& meshPieces = pieces.Of(renderer.mesh);
    const Mat4 placement = renderer.Placement();
    const bool skinned = !renderer.mesh->Parts().front().geometry.influences.empty();
    const Vec3 eye = sight.view.eye.position;

    const Extent modelled = Extent::Of(renderer.mesh->LocalBounds());
    const Extent whole = Reach(modelled, placement, skinned);
    // The share of the view that a skinned mesh takes is judged by its pose as modelled.
    const Extent asModelled = modelled.Moved(placement);
    if (!sight.camera.Touches(whole) && !(renderer.castsShadow && sight.sun.Touches(whole))) return;
    if (glm::length(whole.half) <= kSmallestPixels * sight.view.pixelSize * whole.DistanceTo(eye)) return;

    const std::size_t firstMatrix = matrices.size();
    matrices.push_back(placement);
    renderer.AppendSkin(matrices);
    const float scale = LargestScale(placement);

    for (const Piece& piece : meshPieces) {
        const Material& material = renderer.mesh->Parts()[piece.part].material;
        const Extent extent = skinned ? whole : piece.extent.Moved(placement);
        const bool nearShadows = sight.sun.Touches(extent);
        const float distance = extent.DistanceTo(eye);
        DrawItem item{.renderer = &renderer,
                      .material = &material,
                      .firstMatrix = firstMatrix,
                      .boneCount = matrices.size() - firstMatrix - 1,
                      .tint = renderer.tint * material.color,
                      .baseMapTransform = renderer.BaseMapTransform(piece.part),
                      .shading = ShadingOf(material, renderer.tint.a, nearShadows),
                      // Large things count as farther, so that floors come after what stands on them.
                      .distance = distance + glm::length(extent.half),
                      .extent = extent,
                      .fade = 0,
                      .nearReach = 0};

        const float tolerance = kDetailPixels * sight.view.pixelSize * distance;
        if (sight.camera.Touches(extent) && renderer.tint.a > 0) {
            if (item.shading != Shading::Blended)
                Fade(renderer, piece, item, skinned ? asModelled : extent, sight);
            item.geometry = &piece.Within(tolerance / scale);
            (item.shading == Shading::Blended ? blended : solid).push_back(item);
        }
        if (nearShadows && renderer.castsShadow && material.surface == Surface::Opaque) {
            item.geometry = &piece.Within(std::max(tolerance, sight.shadowTolerance) / scale);
            casters.push_back(item);
        }
    }
}

void DrawList::Fade(const MeshRenderer& renderer, const Piece& piece, DrawItem& item, const Extent& shape,
                    const Sight& sight) {
    const View& view = sight.view;
    const Vec3 eye = view.eye.position;
    const Extent& extent = item.extent;
    bool inTheWay = false;
    float reach = sight.leastReach;
    if (renderer.fades) {
        // What the near plane may cut, and what lies across the lines from the eye to the subject's axis. A
        // view that follows someone also sees past what looms beside it, the farther the more of the view
        // it would take; one with nothing to follow, such as a menu's stage, keeps what it frames close by.
        if (sight.loomingReach > reach) {
            const float looming = glm::smoothstep(kLoomingFrom, kLoomingFully, ShareOfScreen(shape, view));
            reach = std::ceil(Lerp(reach, sight.loomingReach, looming) / kReachStep) * kReachStep;
        }
        inTheWay = extent.DistanceTo(eye) < reach;
        if (!inTheWay && view.subject) {
            const Extent widened{extent.centre, extent.half + view.subjectRadius + kSightMargin};
            const auto [low, high] = *view.subject;
            for (const float share : {0.0f, 0.5f, 1.0f}) {
                inTheWay = inTheWay || Crosses(widened, eye, Lerp(low, high, share) - eye);
            }
        }
        inTheWay = inTheWay && !IsAtOrBelow(renderer.Object(), sight.subject);
    }
    const auto found = fading.find({&renderer, &piece});
    if (found == fading.end() && !inTheWay) return;
    Fading& entry = found != fading.end() ? found->second : fading[{&renderer, &piece}];
    entry.fade = std::clamp(entry.fade + (inTheWay ? sight.fadeStep : -sight.fadeStep), 0.0f, 1.0f);
    entry.frame = frame;
    item.fade = entry.fade;
    item.nearReach = reach;
}

void DrawList::KeepCastersInSight(const Sight& sight) {
    // Light falls downwards, so a shadow ends on the lowest surface that shows it, if not before.
    float lowest = std::numeric_limits<float>::infinity();
    for (const DrawItem& item : solid) {
        if (ReceivesShadows(item.shading))
            lowest = std::min(lowest, item.extent.centre.y - item.extent.half.y);
    }
    const Vec3 fall = -Normalized(sight.view.daylight.towardsSun);
    if (fall.y >= 0) return;  // A sun on the horizon or below: its shadows have no end.

    std::erase_if(casters, [&](const DrawItem& item) {
        const Extent& caster = item.extent;
        const float reach = (caster.centre.y + caster.half.y - lowest) / -fall.y;
        if (reach < 0) return true;
        const Vec3 end = caster.centre + fall * reach;
        const Vec3 least = glm::min(caster.centre, end) - caster.half - sight.shadowBlur;
        const Vec3 most = glm::max(caster.centre, end) + caster.half + sight.shadowBlur;
        return !sight.camera.Touches({(least + most) / 2.0f, (most - least) / 2.0f});
    });
}

}  // namespace engine
