#pragma once

#include "engine/core/Color.h"
#include "engine/scene/World.h"

/// Scenes and templates are written in the engine's words throughout, so they use them unqualified.
namespace content {
using namespace engine;
}
