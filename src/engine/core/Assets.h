#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/TypeId.h"

namespace engine {

/// A missing or damaged asset or data file. It ends the run: the game cannot go on without it.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view problem);
};

/// The folder of files that the game loads, and a cache of what was made from them.
class Assets {
public:
    explicit Assets(std::string folder) : folder(std::move(folder)) {}

    /// Where the asset called `name`, such as "images/logo.png", lies on disk.
    std::string PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;

    /// The whole file. Throws AssetError.
    std::string Read(std::string_view name) const;

    /// The asset, made on first use by `static T T::Load(Assets&, const std::string& name)`.
    /// It lives as long as this cache, which outlives every world. Throws AssetError.
    template <class T>
    const T& Get(const std::string& name) {
        auto& entry = cache[{TypeIdOf<T>(), name}];
        if (!entry) entry = std::shared_ptr<const T>(new T(T::Load(*this, name)));
        return *static_cast<const T*>(entry.get());
    }

private:
    std::string folder;
    std::map<std::pair<TypeId, std::string>, std::shared_ptr<const void>> cache;
};

}  // namespace engine
