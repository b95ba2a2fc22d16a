#include "content/level/CommonPieces.h"

#include "content/level/Bases.h"
#include "content/level/Stalls.h"
#include "content/level/Surroundings.h"

namespace content {

void AddCommonPieces(Level& level) {
    AddSurroundings(level);
    AddHome(level);
    AddStalls(level);
}

}  // namespace content
