#pragma once

#include "support/InputDriver.h"

namespace test {

/// Does one senseless thing, of those that fingers, a keyboard and a window can do, and lets a few frames
/// pass. What it holds down may stay down for the next call.
void Fiddle(engine::World& world, InputDriver& driver, engine::Random& dice);

/// Runs frames as uneven as those of a struggling machine.
void Stutter(engine::World& world, engine::Random& dice, int frames);

/// Lets go of all that Fiddle may have left held.
void StopFiddling(engine::World& world);

}  // namespace test
