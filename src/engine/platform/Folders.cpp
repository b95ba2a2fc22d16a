/*
 * Finds folders through SDL and returns them as text without a closing slash. Every path from SDL
 * goes through Adopt, which frees it and turns null into a PlatformError.
 */
#include "engine/platform/Folders.h"

#include <SDL.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>

#include "engine/platform/PlatformError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Takes over a path that SDL made, dropping its closing slash.
fs::path Adopt(char* path, const char* what) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned{path, SDL_free};
    if (!path) throw PlatformError(fmt::format("Cannot find {} ({}).", what, SDL_GetError()));
    return fs::path{path}.parent_path();
}

}  // namespace

std::string FindAssetsFolder() {
    const fs::path start = Adopt(SDL_GetBasePath(), "the executable's folder");
    std::error_code ignored;
    // The walk ends at the root, which has no relative part. From /opt/game/bin it tries that
    // folder, /opt/game and /opt. A folder that cannot be examined counts as having no assets.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
    }
    throw PlatformError(fmt::format("There is no assets folder in or above {}.", start.string()));
}

std::string UserDataFolder(const std::string& name) {
    return Adopt(SDL_GetPrefPath(nullptr, name.c_str()), "a folder for the saved game");
}

}  // namespace engine
