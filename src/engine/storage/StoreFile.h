#pragma once

#include <map>
#include <string>

namespace engine {

using StoreEntries = std::map<std::string, std::string>;

/// One SQLite file of named texts, read and written whole. A checksum over them catches the damage that
/// SQLite cannot see, such as a changed digit.
class StoreFile {
public:
    enum class Status {
        Good,
        Blank,        ///< Missing, or never written.
        Damaged,      ///< Its bytes are wrong.
        Unavailable,  ///< Its bytes may be right, but the system refuses: no room, no permission.
    };

    struct Outcome {
        Status status = Status::Good;
        std::string problem;
    };

    /// Either way a killed process leaves the old entries or the new; a durable write also outlasts
    /// a power cut, at the price of waiting for the disk.
    enum class Writes { Durable, Quick };

    StoreFile(std::string path, Writes writes) : path(std::move(path)), writes(writes) {}

    const std::string& Path() const { return path; }

    /// Changes `entries` only when the file is good.
    Outcome Read(StoreEntries& entries) const;
    /// A damaged file is set aside first.
    Outcome Write(const StoreEntries& entries) const;

    /// Reports the damage and moves the file to a name that is not taken. False when it cannot be moved.
    bool SetAside(const std::string& problem) const;

private:
    Outcome Replace(const StoreEntries& entries) const;

    std::string path;
    Writes writes;
};

}  // namespace engine
