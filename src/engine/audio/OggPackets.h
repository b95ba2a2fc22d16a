#pragma once

#include <string>
#include <vector>

namespace engine {

/// The packets of the first stream in an Ogg file. Throws an AssetError that names `path` when a page
/// is damaged or missing.
std::vector<std::string> OggPackets(const std::string& bytes, const std::string& path);

}  // namespace engine
