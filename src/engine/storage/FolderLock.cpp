/*
 * Claims a folder with flock on the folder itself, through a descriptor that stays open until the
 * destructor closes it.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/platform/PlatformError.h"

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = error ? error.message() : std::generic_category().message(errno);
    } else if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor has to be
        // closed here.
        close(descriptor);
        throw PlatformError(fmt::format("Another game is already using the data folder {}.", folder));
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
