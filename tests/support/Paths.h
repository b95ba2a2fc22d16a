#pragma once

#include <string>

#include "engine/core/Assets.h"

namespace test {

/// The root of the source tree.
std::string SourceFolder();

/// The game's real assets, loaded once for all tests of a process.
engine::Assets& GameAssets();

/// All bytes of a file; none when it is missing.
std::string ReadFile(const std::string& path);

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }

    /// Writes a file below the folder and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string path;
};

}  // namespace test
