/*
 * Checks that a Json value survives being dumped and parsed, that unfit text or values read as
 * nothing instead of throwing, and that JsonReader errors name the file and entry at fault. The
 * last test writes its files to a temporary folder, opens them through Assets and walks to one
 * entry by key and index.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/storage/JsonReader.h"
#include "support/AssetErrors.h"
#include "support/Paths.h"

namespace engine {
namespace {

using test::AssetErrorOf;
using testing::HasSubstr;

TEST(Json, KeepsOrderAndExactValuesThroughText) {
    Json record;
    record.Set("z", 0).Set("name", "Zoë \"Z\"").Set("ids", Json::ArrayOf(std::vector{3, 1})).Set("none", {});
    // Setting z again replaces its value but keeps its first place, so it still leads the dump.
    record.Set("z", std::numeric_limits<std::int64_t>::max()).Set("empty", Json::Array());
    EXPECT_EQ(record.Dump(),
              R"({"z":9223372036854775807,"name":"Zoë \"Z\"","ids":[3,1],"none":null,"empty":[]})");
    EXPECT_TRUE(Json::Parse(record.Dump()) == record);
    EXPECT_EQ(Json::Parse(Json(0.1f).Dump())->As<float>(), 0.1f);
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    // JSON has no NaN, so it must be written as something that reads back as a number, here 0.
    EXPECT_EQ(Json::Parse(Json(std::numeric_limits<double>::quiet_NaN()).Dump())->As<float>(), 0.0f);
    EXPECT_EQ(Json::Parse(Json("a\xFF").Dump())->As<std::string>(), "a\uFFFD");
}

TEST(Json, WrongTypesAndWildValuesReadAsNone) {
    for (const char* text : {"1.5", "\"1\"", "true", "null", "[1]", "2147483648", "-2147483649", "1e30"}) {
        EXPECT_FALSE(Json::Parse(text)->As<int>()) << text;
    }
    EXPECT_FALSE(Json::Parse("9223372036854775808")->As<std::int64_t>());
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    EXPECT_FALSE(Json::Parse("1e39")->As<float>());
    for (const std::string text : {"", "{\"a\":", "1e999", "[1]]"}) EXPECT_FALSE(Json::Parse(text)) << text;
    // The brackets balance, so only the depth of 100,000 nested lists can make this fail.
    EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(JsonReader, ErrorsNameTheFileAndTheEntry) {
    const test::TempFolder folder;
    const std::string path = folder.Write("items.json", R"({"rods": [{}, {"price": -5, "kind": "oak"}]})");
    folder.Write("broken.json", "{\n,");
    const Assets assets{folder.Path()};
    const JsonReader rod = JsonReader::Open(assets, "items.json")["rods"].Items().at(1);

    EXPECT_EQ(rod["price"].Within(-5, 0), -5);
    EXPECT_EQ(rod["kind"].OneOf({"ash", "oak"}), 1u);
    EXPECT_EQ(rod["absent"].Or(7), 7);
    EXPECT_TRUE(rod["absent"].ItemsOrNone().empty());

    const std::string entry = path + ": rods[1].";
    EXPECT_EQ(AssetErrorOf([&] { rod["price"].Within(0, 9); }), entry + "price: must be from 0 to 9");
    // The fallback of Or stands in for a missing entry, not for one of the wrong type.
    EXPECT_EQ(AssetErrorOf([&] { rod["kind"].Or(1.0f); }), entry + "kind: must be a number");
    EXPECT_EQ(AssetErrorOf([&] { rod["kind"].OneOf({"a", "b"}); }), entry + "kind: must be one of a, b");
    EXPECT_EQ(AssetErrorOf([&] { rod["ids"].Items(); }), entry + "ids: is missing, and must be a list");
    EXPECT_EQ(AssetErrorOf([&] { rod["price"]["x"]; }), entry + "price: must be an object");
    EXPECT_THAT(AssetErrorOf([&] { JsonReader::Open(assets, "broken.json"); }),
                HasSubstr("broken.json: parse error at line 2"));
}

}  // namespace
}  // namespace engine
