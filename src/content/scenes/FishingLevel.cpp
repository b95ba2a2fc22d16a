#include "content/scenes/FishingLevel.h"

#include "content/level/CommonPieces.h"
#include "content/level/Fishing.h"
#include "content/level/Portals.h"

namespace content {

// BeginLevel comes first, since the common pieces, the fishing and the portals are all added to
// the Level it returns.
void BuildFishingLevel(SceneObject& root) {
    Level level = BeginLevel(root, "lake_world");
    AddCommonPieces(level);
    AddFishing(level);
    AddPortalPair(level, {"PortalHome", "To the pier"}, {"PortalPier", "To your home"});
}

}  // namespace content
