#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Values are copied and destroyed recursively, so hostile nesting must not reach the stack.
constexpr int kDeepestNesting = 64;

// Called while the library parses, so it stops a deep document before the recursive copy begins.
// It throws because returning false would drop the element silently and let the parse go on.
bool RefuseDeepNesting(int depth, Document::parse_event_t, Document&) {
    if (depth > kDeepestNesting) throw std::length_error("it is nested too deeply");
    return true;
}

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) return Json::ArrayOf(document, FromDocument);
    if (document.is_object()) {
        Json object = Json::Object();
        for (const auto& member : document.items()) object.Set(member.key(), FromDocument(member.value()));
        return object;
    }
    if (!document.is_number()) return {};
    // The library reads whole numbers without a minus sign as unsigned. 9223372036854775808, one
    // more than std::int64_t can hold, therefore becomes a real, while 9223372036854775807 stays
    // an integer.
    const bool tooLarge =
        document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>());
    if (document.is_number_float() || tooLarge) return document.get<double>();
    return document.get<std::int64_t>();
}

Document ToDocument(const Json& json) {
    Document document;
    switch (json.GetType()) {
        case Json::Type::Null: break;
        case Json::Type::Bool: return *json.As<bool>();
        case Json::Type::Integer: return *json.As<std::int64_t>();
        case Json::Type::Real: return *json.As<double>();
        case Json::Type::String: return *json.As<std::string>();
        case Json::Type::Array:
            // Set before the loop, because an empty array would otherwise stay null and be written
            // as such.
            document = Document::array();
            for (const Json& item : json.Items()) document.push_back(ToDocument(item));
            break;
        case Json::Type::Object:
            document = Document::object();
            for (std::size_t i = 0; i < json.Keys().size(); ++i) {
                document[json.Keys()[i]] = ToDocument(json.Items()[i]);
            }
            break;
    }
    return document;
}

/// The library's messages open with a code in brackets that means nothing to a reader.
std::string_view WithoutCode(std::string_view message) {
    // If there is no space, find gives npos, and adding 1 wraps round to 0, which keeps the whole
    // message.
    return message.starts_with('[') ? message.substr(message.find(' ') + 1) : message;
}

}  // namespace

// Defined here and not in the header, so the instantiations below decide which types callers
// elsewhere can use. For the integer 3000000000, int gives none, while std::int64_t and double
// give the number.
template <class T>
std::optional<T> Json::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        if (type == Type::Bool) return integer != 0;
    } else if constexpr (std::is_integral_v<T>) {
        if (type == Type::Integer && std::in_range<T>(integer)) return static_cast<T>(integer);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (type == Type::Integer) return static_cast<T>(integer);
        if (type == Type::Real && std::abs(real) <= std::numeric_limits<T>::max())
            return static_cast<T>(real);
    } else {
        if (type == Type::String) return text;
    }
    return std::nullopt;
}

template std::optional<bool> Json::As() const;
template std::optional<int> Json::As() const;
template std::optional<std::int64_t> Json::As() const;
template std::optional<float> Json::As() const;
template std::optional<double> Json::As() const;
template std::optional<std::string> Json::As() const;

Json::Json(double value) : type(Type::Real), real(std::isfinite(value) ? value : 0) {}

std::optional<Json> Json::Parse(std::string_view text, std::string* problem) {
    try {
        return FromDocument(Document::parse(text, RefuseDeepNesting));
    } catch (const std::exception& error) {
        if (problem) *problem = WithoutCode(error.what());
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    // The library's default handler would throw on bytes that are not UTF-8.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

Json& Json::Set(std::string_view key, Json value) {
    if (type != Type::Object) *this = Object();
    const auto index = static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
    if (index == keys.size()) {
        keys.emplace_back(key);
        items.emplace_back();
    }
    items[index] = std::move(value);
    return *this;
}

Json& Json::Push(Json value) {
    if (type != Type::Array) *this = Array();
    items.push_back(std::move(value));
    return *this;
}

const Json* Json::Find(std::string_view key) const {
    const auto match = std::ranges::find(keys, key);
    return match == keys.end() ? nullptr : &items[match - keys.begin()];
}

// Order and type count: {"a":1,"b":2} differs from {"b":2,"a":1}, and the integer 1 differs from
// the real 1.0.
bool Json::operator==(const Json& other) const = default;

}  // namespace engine
