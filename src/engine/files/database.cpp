/*
 * Opens an SQLite file, checks and sets it up, and runs single statements on it. The constructor
 * tries up to three times: the file as it is, a new file if the old one is damaged, and last a
 * database in memory. Open reports by result code so that the constructor can choose between
 * these, while Run throws.
 */
#include "engine/files/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// SQLite gives its journal the rights of the file itself.
void CreatePrivately(const std::filesystem::path& file) {
    // The file is made here because the mode 0600 counts only at creation. An existing file keeps
    // its content, and failures are left for Open to meet.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (const int descriptor = open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600); descriptor >= 0)
        close(descriptor);
}

// The connection must be closed before this. The companions belong to the old content and must not
// lie beside the new file of the same name. An earlier ".damaged" file is replaced.
void SetAside(const std::string& file) {
    LogWarning(fmt::format("{} is damaged: it is kept as {}.damaged and begun anew", file, file));
    std::error_code ignored;
    std::filesystem::rename(file, file + ".damaged", ignored);
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(file + companion, ignored);
}

// SQLITE_STATIC means that SQLite keeps the pointer and copies nothing, so the text must outlive
// the statement. It does in Run, which finalizes the statement before it returns.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto text = std::get<std::string_view>(value);
    // A null pointer would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its length, since the fetch may convert the value: the
        // integer 42 becomes "42", with 2 bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

// A result other than 0 makes sqlite3_exec stop with SQLITE_ABORT, which Open turns into
// SQLITE_CORRUPT.
int FailUnlessOk(void*, int, char** values, char**) {
    return values[0] && std::string_view(values[0]) == "ok" ? 0 : 1;
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file, const std::string& schema) {
    CreatePrivately(file);
    int result = Open(file, schema);
    // Other failures, such as missing rights or a busy file, say nothing about the content, so the
    // file is left in place.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        connection_.reset();
        SetAside(file);
        CreatePrivately(file);
        result = Open(file, schema);
    }
    if (result == SQLITE_OK) return;
    LogError(fmt::format("cannot open {} ({}): its data will not be kept", file.string(), sqlite3_errstr(result)));
    if (Open(":memory:", schema) != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection_.get()));
}

int Database::Open(const std::string& name, const std::string& schema) {
    sqlite3* connection = nullptr;
    int result = sqlite3_open(name.c_str(), &connection);
    // Stored even after a failure, since SQLite hands out a connection then too, which must be
    // closed and holds the error message.
    connection_.reset(connection);
    if (result == SQLITE_OK) result = sqlite3_exec(connection, "PRAGMA quick_check", FailUnlessOk, nullptr, nullptr);
    if (result == SQLITE_ABORT) return SQLITE_CORRUPT;
    // With a write-ahead log a change costs no wait for the disk, and a power cut loses at most the last changes.
    const std::string setUp =
        "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;" + schema;
    return result == SQLITE_OK ? sqlite3_exec(connection, setUp.c_str(), nullptr, nullptr, nullptr) : result;
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Value> values) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    // SQLite counts parameters from 1. The first failure stays in `result` and skips all later
    // steps.
    for (int index = 1; const Value& value : values) {
        if (result == SQLITE_OK) result = Bind(prepared, index++, value);
    }
    std::vector<Row> rows;
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    }
    // Only SQLITE_DONE is a good end: an error halfway drops the rows read so far.
    if (result != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection_.get()));
    return rows;
}

}  // namespace engine
