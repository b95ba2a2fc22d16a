#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class BaseController;

/// Bases in the order of their snapshots in the save record.
using BaseList = std::vector<engine::Ref<BaseController>>;

/// A level's manager and the save store hold one and the same list, and the store outlives the level.
using SharedBaseList = std::shared_ptr<BaseList>;

}  // namespace game
