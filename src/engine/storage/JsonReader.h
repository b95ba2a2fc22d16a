#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace engine {

class Assets;

/// A place in a JSON document, read with checks. Whatever is missing, of the wrong type or out of range
/// throws an AssetError that names file and entry: "items.json: rods[2].price: must be a whole number".
///
///     for (const JsonReader& rod : JsonReader::Open(assets, "data/items.json")["rods"].Items()) {
///         rods.push_back({rod["name"].As<std::string>(), rod["price"].Within(0, 9999),
///         rod["free"].Or(false)});
///     }
class JsonReader {
public:
    /// `source` names the document in errors.
    JsonReader(Json document, std::string source);
    /// Throws AssetError for text that is not JSON.
    static JsonReader Parse(std::string_view text, std::string source);
    /// Throws AssetError for a file that is missing or not JSON.
    static JsonReader Open(const Assets& assets, std::string_view name);

    /// A member of this object. An absent one is an error only when it is read.
    JsonReader operator[](std::string_view key) const;
    /// False for an absent member and for null.
    bool Exists() const { return !value->IsNull(); }

    /// T is one of the types of Json::As.
    template <class T>
    T As() const;

    /// `fallback` stands in for an absent value, but not for one of the wrong type.
    template <class T>
    T Or(T fallback) const {
        return Exists() ? As<T>() : fallback;
    }

    /// A number from `low` to `high`, both included.
    template <class T>
    T Within(T low, T high) const {
        const T number = As<T>();
        if (number < low || number > high) Fail(fmt::format("must be from {} to {}", low, high));
        return number;
    }

    /// The position of this text among `names`, for reading an enumeration.
    std::size_t OneOf(std::initializer_list<std::string_view> names) const;

    /// The elements of this array.
    std::vector<JsonReader> Items() const;
    /// The same, but an absent array is an empty one.
    std::vector<JsonReader> ItemsOrNone() const;
    /// The names of this object's members, in order.
    std::vector<std::string> Keys() const;

    /// The unchecked value; null when absent.
    const Json& Value() const { return *value; }

    /// Refuses this entry for a reason of the caller's own, such as "names no known gizmit".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document {
        Json root;
        std::string source;
    };

    JsonReader Child(const Json& child, std::string childPath) const;
    [[noreturn]] void FailOnType(std::string_view expected) const;

    std::shared_ptr<const Document> document;
    const Json* value;
    std::string path;
};

}  // namespace engine
