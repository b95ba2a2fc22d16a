/*
 * Maps asset names to paths under one folder and reads files whole, reporting a failed read as an
 * AssetError that carries the path.
 */
#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace engine {

AssetError::AssetError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

std::string Assets::PathOf(std::string_view name) const {
    return (std::filesystem::path{folder} / name).string();
}

bool Assets::Exists(std::string_view name) const {
    // An error, such as a folder that may not be searched, counts as the file not existing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(name), ignored);
}

std::string Assets::Read(std::string_view name) const {
    const std::string path = PathOf(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw AssetError(path, error.message());

    std::string bytes(size, '\0');
    // A file that ends before `size` bytes have been read also fails here.
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(path, "the file cannot be read");
    }
    return bytes;
}

}  // namespace engine
