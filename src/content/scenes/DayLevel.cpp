/*
 * Puts the day level together on one Level, which BeginLevel makes from the scenery and each later
 * piece receives. It therefore has to come first. The knock-down word needs no Level and hangs
 * straight from the root.
 */
#include "content/scenes/DayLevel.h"

#include "content/level/Bases.h"
#include "content/level/CommonPieces.h"
#include "content/level/Crates.h"
#include "content/level/Enemies.h"
#include "content/level/Lanes.h"
#include "content/level/Portals.h"
#include "content/level/Run.h"
#include "content/ui/KnockDownWord.h"

namespace content {

void BuildDayLevel(SceneObject& root) {
    Level level = BeginLevel(root, "day_world");
    AddCommonPieces(level);
    AddRivalBases(level);
    AddLanes(level);
    AddCrates(level);
    AddRivals(level);
    AddStretches(level);
    AddMonster(level);
    AddWaves(level);
    root.AddChild("KnockDownWord").Add<KnockDownWord>();
    AddPortalPair(level, {"PortalTown", "To the Rare stretch"}, {"PortalRun", "To town"});
}

}  // namespace content
