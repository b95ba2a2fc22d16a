/*
 * Stands an arch at each of two markers, with a turning swirl and a sign over it, then links the
 * two arches in both directions. Both arches must exist before the first link, which looks up a
 * marker inside the other arch.
 */
#include "content/level/Portals.h"

#include "content/Props.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Collider.h"
#include "game/level/Portal.h"
#include "game/level/Spinner.h"

namespace content {
namespace {

SceneObject& AddArch(Level& level, const PortalSite& site) {
    constexpr Vec2 kSignSize{9, 1.4f};
    SceneObject& arch = AddScenery(level.root, "portal", Marker(level.land, site.marker).WorldPose());
    Marker(arch, "Swirl").Add<game::Spinner>(kForward, 140.0f);
    AddLabel(AddBillboard(arch, "Destination", kUp * 7.6f, kSignSize, 70), site.sign, 1, {{}, kSignSize});
    return arch;
}

// One way only: the trigger in `from` leads to the "Exit" marker of `to`, so a pair takes two
// calls.
void Link(SceneObject& from, SceneObject& to) {
    SceneObject& zone = Marker(from, "Zone");
    zone.Add<SphereCollider>(1.6f, kUp).SetTrigger();
    zone.Add<game::Portal>().nextPortal = Marker(to, "Exit");
}

}  // namespace

void AddPortalPair(Level& level, const PortalSite& one, const PortalSite& other) {
    SceneObject& first = AddArch(level, one);
    SceneObject& second = AddArch(level, other);
    Link(first, second);
    Link(second, first);
}

}  // namespace content
