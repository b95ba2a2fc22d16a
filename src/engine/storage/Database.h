#pragma once

#include <optional>
#include <string>

#include "engine/storage/FolderLock.h"
#include "engine/storage/StoreFile.h"

namespace engine {

/// The named texts behind both stores. They are held in memory and committed all together to a file,
/// and then to a spare copy that takes over when that file is found damaged.
class Database {
public:
    /// Without a file.
    Database() = default;
    /// Throws PlatformError when another game is using the folder.
    explicit Database(const std::string& folder);

    const std::string* Find(const std::string& name) const;
    void Set(const std::string& name, const std::string& value);
    void Erase(const std::string& name);

    /// True when the disk holds every change. After a failure, which is logged, the changes stay pending.
    /// While held, it only notes that a commit is due, and says true.
    bool Commit();
    /// Commits unless nothing has changed since the last attempt, so it may be called every frame.
    void CommitNewChanges();
    /// Whether the last write that was tried failed. It stays so until one succeeds.
    bool IsFailing() const { return failing; }

    /// Holds commits back until the last hold is released, which makes one commit of all of them.
    void Hold() { ++holds; }
    void Release();

private:
    enum class State { Committed, Changed, Failed };

    struct Disk {
        explicit Disk(const std::string& folder);

        FolderLock lock;
        StoreFile file;
        StoreFile spare;
        std::string obstacle;  ///< Why no write may be tried in this run; empty when one may.
    };

    void Load();
    void Protect(const StoreFile& file, const StoreFile::Outcome& outcome);

    StoreEntries entries;
    State state = State::Committed;
    int holds = 0;
    bool commitHeldBack = false;
    bool failing = false;
    std::optional<Disk> disk;
};

}  // namespace engine
