#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/storage/JsonReader.h"

namespace engine {

class Database;

/// Whole records by key, each with earlier copies to fall back on.
class SaveStore {
public:
    explicit SaveStore(Database& database) : database(database) {}

    bool Has(const std::string& key) const;

    /// True once the record is safely on disk, or held back by a SaveTogether. A failure is logged and leaves
    /// the stored data whole.
    bool Save(const std::string& key, const Json& record);
    /// Whether the last write to the disk, of a record or of preferences, failed; so until one succeeds.
    bool IsFailing() const;

    /// What `read(const JsonReader&)` makes of the record. When a check of the reader fails, its Fail
    /// included, that record is reported and set aside, and `read` is offered the last good one.
    /// None when no record is left.
    template <class Read>
    auto Load(const std::string& key, Read read) {
        std::optional<std::invoke_result_t<Read, const JsonReader&>> result;
        Offer(key, [&](const JsonReader& record) { result = read(record); });
        return result;
    }

private:
    void Offer(const std::string& key, const std::function<void(const JsonReader&)>& read);
    void SetAside(const std::string& key, const std::string& text);

    Database& database;
};

}  // namespace engine
