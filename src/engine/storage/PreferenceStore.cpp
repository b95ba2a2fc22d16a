/*
 * Stores preferences as JSON text in the shared database, under prefixed names that keep them
 * apart from records. Setting and deleting alter memory; Save commits the whole database, pending
 * records included.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/storage/Database.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

std::string EntryName(const std::string& key) {
    return "preference/" + key;
}

}  // namespace

bool PreferenceStore::Has(const std::string& key) const {
    return database.Find(EntryName(key)) != nullptr;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key).As<std::string>().value_or(fallback);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return Get(key).As<int>().value_or(fallback);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    database.Set(EntryName(key), Json(value).Dump());
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    // JSON keeps the type: the integer 5 is stored as 5 and the text "5" with its quotes, so
    // GetInt answers the latter with its fallback.
    database.Set(EntryName(key), Json(value).Dump());
}

void PreferenceStore::Delete(const std::string& key) {
    database.Erase(EntryName(key));
}

bool PreferenceStore::Save() {
    return database.Commit();
}

// Missing and unreadable entries both come back as null, which As turns into none, so the getters
// use their fallback.
Json PreferenceStore::Get(const std::string& key) const {
    const std::string* text = database.Find(EntryName(key));
    return text ? Json::Parse(*text).value_or(Json{}) : Json{};
}

}  // namespace engine
