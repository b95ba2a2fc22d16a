#include "content/level/CommonPieces.h"

#include "content/level/Bases.h"
#include "content/level/Hud.h"
#include "content/level/Player.h"
#include "content/level/Stalls.h"
#include "content/level/Surroundings.h"
#include "content/level/TouchControls.h"

namespace content {

void AddCommonPieces(Level& level) {
    AddSurroundings(level);
    AddHome(level);
    AddStalls(level);
    AddPlayer(level);
    AddTouchControls(level);
    AddHud(level);
}

}  // namespace content
