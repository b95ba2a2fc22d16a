/*
 * Turns each catalogue's JSON list into typed records, checking the rows as it goes. The three
 * public readers differ only in record type, list key and id key; ReadRecords walks the list and
 * ReadItem fills the fields that the record types share.
 */
#include "game/shop/CatalogueFormat.h"

#include <limits>

namespace game {
namespace {

using engine::JsonReader;

CatalogueItem ReadItem(const JsonReader& row) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    CatalogueItem item{.name = row["name"].As<std::string>(),
                       .price = row["price"].Within(0, kMost),
                       .unlockedByDefault = row["unlockedByDefault"].Or(false),
                       .adsToUnlock = row["adsToUnlock"].Within(0, kMost)};
    if (item.name.empty()) row["name"].Fail("must not be empty");
    return item;
}

// Record must be an aggregate of a CatalogueItem followed by its id, because each one is built as
// {item, id}.
template <class Record>
std::vector<Record> ReadRecords(const JsonReader& list, std::string_view idKey) {
    std::vector<Record> records;
    for (const JsonReader& row : list.Items()) {
        // Skins, hand items and icons are found by id - 1.
        const auto id = static_cast<std::int32_t>(records.size()) + 1;
        // With two records already read, the next row must carry id 3; a gap, a repeat or a
        // different order fails here.
        if (row[idKey].As<std::int32_t>() != id) row[idKey].Fail(fmt::format("must be {}, its position", id));
        records.push_back({ReadItem(row), id});
    }
    if (records.empty() || !records.front().unlockedByDefault) {
        list.Fail("must begin with an item that is unlocked by default");
    }
    return records;
}

}  // namespace

CharacterInfo ReadCharacterInfo(const JsonReader& document) {
    return {ReadRecords<CharacterInfo::CharacterData>(document["characters"], "characterId")};
}

SpecialWeaponInfo ReadSpecialWeaponInfo(const JsonReader& document) {
    return {ReadRecords<SpecialWeaponInfo::WeaponData>(document["weapons"], "weaponId")};
}

FishingRodInfo ReadFishingRodInfo(const JsonReader& document) {
    return {ReadRecords<FishingRodInfo::RodData>(document["rods"], "rodId")};
}

}  // namespace game
