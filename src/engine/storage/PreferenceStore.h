#pragma once

#include <string>

namespace engine {

class Database;
class Json;

/// Small texts and integers by key. Changes reach the disk together: on Save, with the next saved
/// record, or at the end of the frame, whichever comes first.
class PreferenceStore {
public:
    explicit PreferenceStore(Database& database) : database(database) {}

    bool Has(const std::string& key) const;

    /// `fallback` stands in for an entry that is missing or of the other type.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void Delete(const std::string& key);

    /// True once every change is safely on disk, or held back by a SaveTogether. A failure is logged and
    /// leaves the stored data whole.
    bool Save();

private:
    Json Get(const std::string& key) const;

    Database& database;
};

}  // namespace engine
