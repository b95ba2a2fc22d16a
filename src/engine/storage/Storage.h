#pragma once

#include <memory>
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"

namespace engine {

class World;

/// All that a game keeps between runs: the save store and the preference store, in one file.
class Storage {
public:
    /// Keeps everything in memory. Hand it to one world after another to play several runs.
    Storage();
    /// Keeps everything in `folder`, which is made if need be. Throws PlatformError when another game
    /// is using it. Any other trouble is logged, and the game goes on with what could be read.
    explicit Storage(const std::string& folder);
    ~Storage();

    SaveStore& Saves() { return saves; }
    PreferenceStore& Preferences() { return preferences; }

    /// Provides SaveStore and PreferenceStore, and the file behind both for SaveTogether. Writes pending
    /// changes at the end of each frame.
    void ProvideTo(World& world);

private:
    std::unique_ptr<Database> database;
    SaveStore saves{*database};
    PreferenceStore preferences{*database};
};

}  // namespace engine
