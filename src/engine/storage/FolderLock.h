#pragma once

#include <string>

namespace engine {

/// Claims a folder for this game alone. The claim ends with the process, however that ends, and
/// needs no right to write.
class FolderLock {
public:
    /// Makes the folder if need be. Throws PlatformError when it is already claimed.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Why the folder could not be opened; empty when it could.
    const std::string& Problem() const { return problem; }

private:
    int descriptor = -1;
    std::string problem;
};

}  // namespace engine
