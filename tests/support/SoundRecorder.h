#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/sound/AudioManager.h"

namespace test {

/// Notes the key of every sound that an audio manager starts.
class SoundRecorder final : public engine::Tracked {
public:
    std::vector<std::string> keys;

    void ListenTo(game::AudioManager& audio) {
        audio.onPlayed.Add(*this, [this](std::string_view key) { keys.emplace_back(key); });
    }

    int Count(std::string_view key) const { return static_cast<int>(std::ranges::count(keys, key)); }
    bool Has(std::string_view key) const { return Count(key) > 0; }
};

}  // namespace test
