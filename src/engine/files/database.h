#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An SQLite file that only its owner can read. A change survives the end of the process as soon as it is made,
/// without waiting for the disk. One thread at a time.
class Database {
public:
    using Value = std::variant<std::string_view, std::int64_t, double>;
    /// Every column as text; NULL is empty.
    using Row = std::vector<std::string>;

    /// Creates the file and its folder if need be, and runs `schema`. A damaged file is set aside as "NAME.damaged"
    /// and begun anew; if the file cannot be had at all, that is logged and the data is kept in memory.
    Database(const std::filesystem::path& file, const std::string& schema);

    /// Runs one statement, with `values` bound to its question marks. Throws `DatabaseError`.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Value> values = {});

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    /// SQLite's result code.
    int Open(const std::string& name, const std::string& schema);

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace engine
