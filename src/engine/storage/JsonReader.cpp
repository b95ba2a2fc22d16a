/*
 * Walks a parsed JSON document and reports a failed check as an AssetError with the source and the
 * path to the entry. Each reader shares ownership of the document and points at one value;
 * operator[] and Items step down through Child, which sets the longer path. Type errors pass
 * through FailOnType to Fail, which throws.
 */
#include "engine/storage/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/Assets.h"

namespace engine {

// The document member is declared before value, so it is ready when value takes the address of its
// root. The root lives on the heap, so copied readers can go on pointing at it.
JsonReader::JsonReader(Json root, std::string source)
    : document(std::make_shared<Document>(Document{std::move(root), std::move(source)})),
      value(&document->root) {}

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
    std::string problem;
    std::optional<Json> root = Json::Parse(text, &problem);
    if (!root) throw AssetError(source, problem);
    return {std::move(*root), std::move(source)};
}

JsonReader JsonReader::Open(const Assets& assets, std::string_view name) {
    return Parse(assets.Read(name), assets.PathOf(name));
}

JsonReader JsonReader::operator[](std::string_view key) const {
    // Static, because the returned reader keeps a pointer to it. As it is null, a further step
    // such as ["a"]["b"] fails at "a" when that member is missing.
    static const Json absent;
    if (value->GetType() != Json::Type::Object) FailOnType("an object");
    const Json* member = value->Find(key);
    return Child(member ? *member : absent, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
}

template <class T>
T JsonReader::As() const {
    if (std::optional<T> read = value->As<T>()) return std::move(*read);
    if constexpr (std::is_same_v<T, bool>) {
        FailOnType("true or false");
    } else if constexpr (std::is_integral_v<T>) {
        // digits leaves out the sign bit, so 31 + 1 names 32 bits for a 32-bit int, and 63 + 1
        // names 64 for std::int64_t.
        FailOnType(fmt::format("a whole number that fits {} bits", std::numeric_limits<T>::digits + 1));
    } else {
        FailOnType(std::is_floating_point_v<T> ? "a number" : "text");
    }
}

template bool JsonReader::As() const;
template int JsonReader::As() const;
template std::int64_t JsonReader::As() const;
template float JsonReader::As() const;
template double JsonReader::As() const;
template std::string JsonReader::As() const;

std::size_t JsonReader::OneOf(std::initializer_list<std::string_view> names) const {
    const auto match = std::ranges::find(names, As<std::string>());
    if (match == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<std::size_t>(match - names.begin());
}

std::vector<JsonReader> JsonReader::Items() const {
    if (value->GetType() != Json::Type::Array) FailOnType("a list");
    std::vector<JsonReader> items;
    // The size before the push is the item's index: the third item of "rods" gets the path
    // "rods[2]".
    for (const Json& item : value->Items())
        items.push_back(Child(item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

std::vector<JsonReader> JsonReader::ItemsOrNone() const {
    return Exists() ? Items() : std::vector<JsonReader>{};
}

std::vector<std::string> JsonReader::Keys() const {
    if (value->GetType() != Json::Type::Object) FailOnType("an object");
    return value->Keys();
}

void JsonReader::Fail(std::string_view problem) const {
    throw AssetError(document->source, fmt::format("{}{}{}", path, path.empty() ? "" : ": ", problem));
}

JsonReader JsonReader::Child(const Json& child, std::string childPath) const {
    JsonReader reader = *this;
    reader.value = &child;
    reader.path = std::move(childPath);
    return reader;
}

void JsonReader::FailOnType(std::string_view expected) const {
    Fail(fmt::format("{}must be {}", Exists() ? "" : "is missing, and ", expected));
}

}  // namespace engine
