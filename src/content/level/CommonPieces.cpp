/*
 * Builds the pieces that levels share by passing one Level through a fixed run of builders, where
 * later ones use what earlier ones left in it. The goal card, for one, searches `level.controls`
 * for its PlayerPrompts, so AddTouchControls must run before it.
 */
#include "content/level/CommonPieces.h"

#include "content/level/Bases.h"
#include "content/level/Goals.h"
#include "content/level/Hud.h"
#include "content/level/Intro.h"
#include "content/level/NamePanel.h"
#include "content/level/Offers.h"
#include "content/level/PausePanel.h"
#include "content/level/Player.h"
#include "content/level/Stalls.h"
#include "content/level/Stands.h"
#include "content/level/Surroundings.h"
#include "content/level/TouchControls.h"
#include "content/level/UpgradePanels.h"

namespace content {

void AddCommonPieces(Level& level) {
    AddSurroundings(level);
    AddHome(level);
    AddStalls(level);
    AddStands(level);
    AddPlayer(level);
    AddTouchControls(level);
    AddHud(level);
    AddGoalCard(level);
    AddUpgradePanels(level);
    AddNamePanel(level);
    AddOffers(level);
    AddPausePanel(level);
    AddIntro(level);
}

}  // namespace content
