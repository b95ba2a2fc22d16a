#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// What the record of a character, a special weapon and a fishing rod have in common.
struct CatalogueItem {
    std::string name;           ///< As shown to the player.
    std::int32_t price = 4000;  ///< Coins.
    bool unlockedByDefault = false;
    bool RuntimeUnlocked = false;  ///< Owned as far as this run knows. It is never stored.
    std::int32_t adsToUnlock = 1;  ///< Rewarded videos.
};

/// The id of the record at `index`: its own when it has one, else its position counted from 1.
inline int ItemId(int authoredId, int index) {
    return authoredId > 0 ? authoredId : index + 1;
}

/// The record at `index`, or none.
template <class Record>
Record* RecordAt(std::vector<Record>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

/// Whether one of the save record's lists of owned items holds `id`.
inline bool ListsId(const std::vector<std::int32_t>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

inline void AddIdOnce(std::vector<std::int32_t>& ids, int id) {
    if (!ListsId(ids, id)) ids.push_back(id);
}

/// How many of `needed` videos are still to be watched. A saved count may be any number.
inline std::int64_t VideosLeft(int needed, int watched) {
    return std::int64_t{needed} - std::min(watched, needed);
}

}  // namespace game
