#include "engine/core/Ref.h"

#include <cstdlib>
#include <deque>

#include "engine/core/Log.h"

namespace engine {

Tracked::Slot*& Tracked::FreeSlots() {
    static Slot* first = nullptr;
    return first;
}

Tracked::Tracked() {
    // Never freed: a Ref in a static may read its slot until the process ends.
    static auto* slots = new std::deque<Slot>;
    slot = FreeSlots() ? FreeSlots() : &slots->emplace_back();
    FreeSlots() = slot->nextFree;
}

Tracked::~Tracked() {
    ++slot->generation;
    slot->nextFree = FreeSlots();
    FreeSlots() = slot;
}

void FailOnEmptyRef() {
    log::Error("An empty reference was used without a test.");
    std::abort();
}

}  // namespace engine
