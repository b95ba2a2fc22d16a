/*
 * Reads the sound table into a list of keys and clips and answers lookups from a map built over
 * that list.
 */
#include "game/sound/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/storage/JsonReader.h"

namespace game {

SoundLibrary SoundLibrary::Load(engine::Assets& assets, const std::string& name) {
    SoundLibrary library;
    for (const engine::JsonReader& entry : engine::JsonReader::Open(assets, name)["sounds"].Items()) {
        const auto file = entry["clip"].As<std::string>();
        if (!assets.Exists(file)) entry["clip"].Fail("names no file");
        library.sounds.push_back({entry["key"].As<std::string>(), &assets.Get<engine::AudioClip>(file)});
    }
    return library;
}

void SoundLibrary::Init() {
    lookup.emplace();
    for (const SoundEntry& entry : sounds) lookup->try_emplace(entry.key, entry.clip);
}

const engine::AudioClip* SoundLibrary::GetClip(std::string_view key) {
    // Builds the map on first use if Init hasn't run. Entries added to the list later are not
    // found until Init runs again.
    if (!lookup) Init();
    const auto entry = lookup->find(key);
    return entry == lookup->end() ? nullptr : entry->second;
}

}  // namespace game
