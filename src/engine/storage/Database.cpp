/*
 * Keeps named texts in memory and writes them whole, first to a main file and then to a spare
 * copy. Loading prefers the main file and falls back on the spare. Edits alter memory and the
 * state alone; Commit does the writing, unless a hold delays it until the last Release. An
 * obstacle met while opening or loading turns later writes into logged failures.
 */
#include "engine/storage/Database.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Status = StoreFile::Status;

/// Absolute, because SQLite reads a path that begins with "file:" as an address with options.
std::string PathIn(const std::string& folder, const char* name) {
    return std::filesystem::absolute(std::filesystem::path{folder} / name).string();
}

}  // namespace

// Members are built in declared order, so a folder claimed by another game throws before either
// file object exists. They go in reverse, which keeps the claim until both are gone.
Database::Disk::Disk(const std::string& folder)
    : lock(folder),
      file(PathIn(folder, "save.db"), StoreFile::Writes::Durable),
      spare(PathIn(folder, "save-spare.db"), StoreFile::Writes::Quick),
      obstacle(lock.Problem()) {}

Database::Database(const std::string& folder) : disk(std::in_place, folder) {
    if (disk->obstacle.empty()) {
        Load();
    } else {
        log::Error("The data folder {} cannot be used: {}. Nothing will be saved.", folder, disk->obstacle);
    }
}

void Database::Load() {
    StoreEntries spareEntries;
    const StoreFile::Outcome main = disk->file.Read(entries);
    const StoreFile::Outcome spare = disk->spare.Read(spareEntries);
    Protect(disk->file, main);

    if (main.status == Status::Good) {
        if (spare.status == Status::Damaged) disk->spare.SetAside(spare.problem);
        // The main file is written first, so it wins over a spare that differs. Marking a change
        // lets the next commit refresh the spare.
        if (entries != spareEntries) state = State::Changed;
        return;
    }
    Protect(disk->spare, spare);
    if (spare.status != Status::Good) return;
    log::Warning("Using the last good copy of {}, as {}.", disk->file.Path(),
                 main.status == Status::Blank ? main.problem : "it cannot be read");
    entries = std::move(spareEntries);
    state = State::Changed;
}

/// Sees to it that a file which could not be read is never overwritten.
void Database::Protect(const StoreFile& file, const StoreFile::Outcome& outcome) {
    if (outcome.status == Status::Good || outcome.status == Status::Blank) return;
    if (outcome.status == Status::Damaged && file.SetAside(outcome.problem)) return;
    log::Error("{} cannot be read ({}). It is left as it is, and nothing will be saved.", file.Path(),
               outcome.problem);
    disk->obstacle = "it would replace a save that could not be read";
}

const std::string* Database::Find(const std::string& name) const {
    const auto entry = entries.find(name);
    return entry == entries.end() ? nullptr : &entry->second;
}

void Database::Set(const std::string& name, const std::string& value) {
    const std::string* current = Find(name);
    if (current && *current == value) return;
    entries[name] = value;
    state = State::Changed;
}

void Database::Erase(const std::string& name) {
    if (entries.erase(name) > 0) state = State::Changed;
}

bool Database::Commit() {
    if (holds > 0) {
        commitHeldBack = true;
        return true;
    }
    if (!disk || state == State::Committed) return true;
    const StoreFile::Outcome outcome = disk->obstacle.empty()
                                           ? disk->file.Write(entries)
                                           : StoreFile::Outcome{Status::Unavailable, disk->obstacle};
    failing = outcome.status != Status::Good;
    if (failing) {
        log::Error("Could not save to {}: {}.", disk->file.Path(), outcome.problem);
        // Failed rather than Changed keeps CommitNewChanges from retrying on every call. A Set or
        // Erase that alters something, or a direct Commit, leads to another try.
        state = State::Failed;
        return false;
    }
    state = State::Committed;
    // Reached once the main file is written, so a failed main write leaves the spare with its
    // earlier contents. A failure here does not fail the commit; the spare then waits for the next
    // change.
    if (const StoreFile::Outcome spare = disk->spare.Write(entries); spare.status != Status::Good) {
        log::Warning("Saved, but could not update the spare copy {}: {}.", disk->spare.Path(), spare.problem);
    }
    return true;
}

void Database::CommitNewChanges() {
    if (state == State::Changed) Commit();
}

// Needs a matching Hold. With two holds and a commit noted, the first Release takes holds from 2
// to 1 and returns; the second reaches 0 and commits.
void Database::Release() {
    if (--holds > 0 || !commitHeldBack) return;
    commitHeldBack = false;
    Commit();
}

}  // namespace engine
