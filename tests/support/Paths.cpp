/*
 * Locates the source tree, shares one set of assets, reads files whole and manages temporary
 * folders.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

std::string SourceFolder() {
    return GIZMITS_SOURCE_DIR;
}

engine::Assets& GameAssets() {
    static engine::Assets assets{SourceFolder() + "/assets"};
    return assets;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream{path, std::ios::binary}.rdbuf();
    return bytes.str();
}

TempFolder::TempFolder() : path((fs::temp_directory_path() / "gizmits-test-XXXXXX").string()) {
    // mkdtemp replaces the X's in the string's own buffer, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
    const fs::path file = fs::path{path} / name;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, before the caller gets the path.
    std::ofstream{file, std::ios::binary} << content;
    return file.string();
}

}  // namespace test
