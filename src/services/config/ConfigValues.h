#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace services {

/// The keys of a configuration. One that is absent, or of another type, reads as its fallback.
struct ConfigValues {
    std::map<std::string, std::variant<bool, float, std::string>, std::less<>> entries;

    /// None unless `json` is a JSON object. Members that are not switches, numbers or texts are left out.
    static std::optional<ConfigValues> Parse(std::string_view json);

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = entries.find(key);
        const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
};

}  // namespace services
