/*
 * Keeps up to three working copies of a record: the latest, the one before it and the last that
 * loaded well. Offer tries them in that order, sets aside those that fail with an AssetError, and
 * stores the first good one as both latest and proven.
 */
#include "engine/storage/SaveStore.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace engine {
namespace {

constexpr const char* kLatest = "record/";
constexpr const char* kPrevious = "previous/";
/// The last one that was loaded, which outlasts any number of bad records written after it.
constexpr const char* kProven = "proven/";

}  // namespace

bool SaveStore::Has(const std::string& key) const {
    return database.Find(kLatest + key) != nullptr;
}

bool SaveStore::Save(const std::string& key, const Json& record) {
    const std::string text = record.Dump();
    const std::string* latest = database.Find(kLatest + key);
    // Saving A, then B, then B again leaves A as the previous copy; without the comparison, the
    // repeated save would replace it with B.
    if (latest && *latest != text) database.Set(kPrevious + key, *latest);
    database.Set(kLatest + key, text);
    return database.Commit();
}

bool SaveStore::IsFailing() const {
    return database.IsFailing();
}

void SaveStore::Offer(const std::string& key, const std::function<void(const JsonReader&)>& read) {
    for (const char* copy : {kLatest, kPrevious, kProven}) {
        const std::string* stored = database.Find(copy + key);
        if (!stored) continue;
        // Copied, because the text is still needed after the entry it came from is erased or
        // replaced.
        const std::string text = *stored;
        try {
            read(JsonReader::Parse(text, copy + key));
        } catch (const AssetError& error) {
            log::Error("A saved record is damaged and has been set aside ({}).", error.what());
            SetAside(key, text);
            database.Erase(copy + key);
            continue;
        }
        if (copy != kLatest) log::Warning("Using the last good copy of the record '{}'.", key);
        // This changes memory alone; the repaired copies reach the disk with the next commit.
        database.Set(kLatest + key, text);
        database.Set(kProven + key, text);
        return;
    }
}

void SaveStore::SetAside(const std::string& key, const std::string& text) {
    // Takes the first free number, so records set aside earlier are kept: damaged-1/ and the key,
    // then damaged-2/ and the key.
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("damaged-{}/{}", number, key);
        if (!database.Find(name)) return database.Set(name, text);
    }
}

}  // namespace engine
