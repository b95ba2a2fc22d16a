#pragma once

#include <string>

#include "engine/core/Assets.h"

namespace test {

/// The message of the AssetError that `action` throws; empty when it throws none.
template <class Action>
std::string AssetErrorOf(Action action) {
    try {
        action();
    } catch (const engine::AssetError& error) {
        return error.what();
    }
    return {};
}

}  // namespace test
