#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their members in order. Nothing here throws: what is absent or of
/// another type reads as none. To read a whole document with errors that say where, see JsonReader.
class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };

    Json() = default;
    Json(bool value) : type(Type::Bool), integer(value) {}
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value) : type(Type::Integer), integer(value) {}
    /// JSON has no infinity and no NaN; they are kept as 0, so that what is written can be read.
    Json(double value);
    Json(std::string value) : type(Type::String), text(std::move(value)) {}
    Json(const char* value) : Json(std::string{value}) {}

    static Json Array() { return Json{Type::Array}; }
    static Json Object() { return Json{Type::Object}; }

    /// An array of `convert(item)` for each item.
    template <class List, class Convert = Json (*)(Json)>
    static Json ArrayOf(
        const List& list, Convert convert = [](Json item) { return item; }) {
        Json array = Array();
        for (const auto& item : list) array.Push(convert(item));
        return array;
    }

    /// None for text that is not JSON; `problem` then says what is wrong and where.
    static std::optional<Json> Parse(std::string_view text, std::string* problem = nullptr);
    /// On one line. Bytes that are not UTF-8 become the replacement character.
    std::string Dump() const;

    /// Makes this an object and sets a member; a new one goes last. Calls can be chained.
    Json& Set(std::string_view key, Json value);
    /// Makes this an array and appends to it.
    Json& Push(Json value);

    Type GetType() const { return type; }
    bool IsNull() const { return type == Type::Null; }

    /// The value as bool, int, std::int64_t, float, double or std::string. None when it is of another
    /// type or does not fit; a whole number is also a real one, but not the other way round.
    template <class T>
    std::optional<T> As() const;

    const Json* Find(std::string_view key) const;
    /// The elements of an array, or the values of an object.
    const std::vector<Json>& Items() const { return items; }
    /// The names of an object's members, in step with Items.
    const std::vector<std::string>& Keys() const { return keys; }

    bool operator==(const Json& other) const;

private:
    explicit Json(Type type) : type(type) {}

    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<std::string> keys;
    std::vector<Json> items;
};

}  // namespace engine
