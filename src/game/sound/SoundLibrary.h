#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
struct AudioClip;
}  // namespace engine

namespace game {

/// The game's sounds by key.
class SoundLibrary {
public:
    struct SoundEntry {
        std::string key;
        const engine::AudioClip* clip = nullptr;
    };

    std::vector<SoundEntry> sounds;

    /// Reads a table of keys and clips. Throws AssetError.
    static SoundLibrary Load(engine::Assets& assets, const std::string& name);

    /// Builds the lookup anew. The first entry of a key wins.
    void Init();
    /// None for an unknown key.
    const engine::AudioClip* GetClip(std::string_view key);

private:
    std::optional<std::map<std::string, const engine::AudioClip*, std::less<>>> lookup;
};

}  // namespace game
