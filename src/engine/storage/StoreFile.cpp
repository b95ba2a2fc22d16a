/*
 * Reads and writes the whole file through a short-lived Connection, which is closed again before
 * the call returns. Inside, trouble with SQLite travels as a thrown Outcome, and Read and Replace
 * catch it and return it as a value. Replace stores a checksum beside the entries in the same
 * transaction, and Read hands entries out only when that checksum matches. Write builds on
 * Replace: when it reports damage, the file is renamed out of the way and a new one is written in
 * its place.
 */
#include "engine/storage/StoreFile.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = StoreFile::Status;
using Outcome = StoreFile::Outcome;

constexpr const char* kChecksumEntry = "checksum";
constexpr int kBusyMilliseconds = 200;  ///< A backup tool may be reading the file.

/// Every failure is thrown as an Outcome. Closing rolls back an unfinished transaction.
class Connection {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
    // the error text can be read from it and it is still closed.
    Connection(const std::string& path, int flags) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        handle.reset(opened);
        Check(code);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
    }

    bool IsReadOnly() const { return sqlite3_db_readonly(handle.get(), "main") == 1; }

    void Run(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when the step gave a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    std::string FirstValue(const char* sql) {
        const Statement statement = Prepare(sql);
        return Step(statement) ? Column(statement, 0) : "";
    }

    // SQLITE_STATIC binds without copying, so both texts must stay alive until the step is done.
    // The reset makes the statement ready for the next pair.
    void Insert(const Statement& insert, std::string_view name, std::string_view value) {
        Check(sqlite3_bind_text64(insert.get(), 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8));
        Check(sqlite3_bind_text64(insert.get(), 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
        Step(insert);
        sqlite3_reset(insert.get());
    }

    // The text is fetched before its length, because fetching may convert the value and change its
    // size. Using the length keeps zeros inside a text.
    static std::string Column(const Statement& row, int column) {
        const unsigned char* text = sqlite3_column_text(row.get(), column);
        return {text, text + sqlite3_column_bytes(row.get(), column)};
    }

private:
    // The split decides what Write does next: a damaged file is set aside and replaced, while a
    // busy, full or forbidden one is left where it is.
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        // Our statements are fixed, so a plain error means that the tables are not the ones we made.
        const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
        throw Outcome{damaged ? Status::Damaged : Status::Unavailable, sqlite3_errmsg(handle.get())};
    }

    // sqlite3_close refuses while a statement is left, so statements must be declared after their
    // connection and thus be destroyed before it.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

/// 64-bit FNV-1a over every name and value, each with its closing zero.
std::string Checksum(const StoreEntries& entries) {
    // The closing zero keeps neighbours apart: without it "ab", "c" would hash like "a", "bc". The
    // map's sorted order makes the result independent of the order of insertion.
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&](const std::string& text) {
        for (const unsigned char byte : std::string_view{text.c_str(), text.size() + 1}) {
            hash = (hash ^ byte) * 0x100000001B3;
        }
    };
    for (const auto& [name, value] : entries) {
        add(name);
        add(value);
    }
    return fmt::format("{:016x}", hash);
}

bool IsMissing(const std::string& path) {
    std::error_code ignored;
    // Only a definite "not found" counts. A path that cannot be examined goes on to SQLite, which
    // reports why.
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

}  // namespace

Outcome StoreFile::Read(StoreEntries& entries) const try {
    if (IsMissing(path)) return {Status::Blank, "it is missing"};
    // Opened for writing, so that SQLite can undo a write that was cut short.
    Connection connection{path, SQLITE_OPEN_READWRITE};
    // Asked before anything is read, to tell a file that was opened read-only from one that turns
    // read-only once SQLite has seen its header.
    const bool openedReadOnly = connection.IsReadOnly();
    if (connection.FirstValue("PRAGMA page_count") == "0") return {Status::Blank, "it is empty"};
    if (connection.FirstValue("PRAGMA integrity_check") != "ok")
        return {Status::Damaged, "its pages are broken"};
    // One wrong byte in its header makes SQLite take a file for read-only, and no save would succeed.
    if (connection.IsReadOnly() && !openedReadOnly) return {Status::Damaged, "its header is broken"};

    StoreEntries found;
    const auto rows = connection.Prepare("SELECT name, value FROM entries");
    while (connection.Step(rows)) found[Connection::Column(rows, 0)] = Connection::Column(rows, 1);
    // Taken out before hashing, since the checksum was computed over the entries without itself.
    const auto checksum = found.extract(kChecksumEntry);
    if (!checksum || checksum.mapped() != Checksum(found)) return {Status::Damaged, "its checksum is wrong"};
    entries = std::move(found);
    return {};
} catch (const Outcome& failure) {
    return failure;
}

Outcome StoreFile::Write(const StoreEntries& entries) const {
    const Outcome outcome = Replace(entries);
    // Tries again once at most. If the damaged file cannot be moved, the first outcome is returned
    // and the file stays.
    return outcome.status == Status::Damaged && SetAside(outcome.problem) ? Replace(entries) : outcome;
}

Outcome StoreFile::Replace(const StoreEntries& entries) const try {
    Connection connection{path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE};
    // Must come before BEGIN, because SQLite does not change this setting within a transaction.
    connection.Run(writes == Writes::Durable ? "PRAGMA synchronous = EXTRA" : "PRAGMA synchronous = OFF");
    // IMMEDIATE takes the write lock at once, so a busy file fails here, before anything has
    // changed. A failure before COMMIT leaves the old entries in force.
    connection.Run(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS entries (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "DELETE FROM entries");
    const auto insert = connection.Prepare("INSERT INTO entries (name, value) VALUES (?, ?)");
    for (const auto& [name, value] : entries) connection.Insert(insert, name, value);
    // No entry may itself be named "checksum": the primary key would refuse the second one and the
    // whole write would fail.
    connection.Insert(insert, kChecksumEntry, Checksum(entries));
    connection.Run("COMMIT");
    return {};
} catch (const Outcome& failure) {
    return failure;
}

bool StoreFile::SetAside(const std::string& problem) const {
    std::string aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        log::Error("{} is damaged ({}) and cannot be set aside: {}.", path, problem, error.message());
        return false;
    }
    // A journal left behind would be played back into the next file of this name.
    fs::rename(path + "-journal", aside + "-journal", error);
    log::Error("{} is damaged ({}) and has been set aside as {}.", path, problem, aside);
    return true;
}

}  // namespace engine
