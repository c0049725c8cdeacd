/*
 * Keeps a table of text values mirrored in a map. The table is read once, when the Store is made;
 * reads are then answered from the map. A change goes to the map first and then to the table, so
 * it holds for this run even if the write fails.
 */
#include "engine/files/preferences.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/database.h"
#include "engine/files/files.h"

namespace engine::Preferences {
namespace {

// The members are built before the constructor's body, so the table exists when the SELECT runs.
struct Store {
    Store() {
        for (auto& row : Run("SELECT key, value FROM preferences")) values[row[0]] = std::move(row[1]);
    }

    std::vector<Database::Row> Run(std::string_view sql, std::initializer_list<Database::Value> parameters = {}) {
        try {
            return database.Run(sql, parameters);
        } catch (const DatabaseError& error) {
            LogError(fmt::format("the preferences cannot be kept: {}", error.what()));
            return {};
        }
    }

    Database database{DataFolder() / "preferences.db",
                      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)"};
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace

bool Has(std::string_view key) {
    return Global<Store>().values.contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto& values = Global<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int GetInt(std::string_view key, int fallback) {
    // A missing key reads as empty text, which is no number and gives the fallback. So does a
    // stored "1.5", since Parse wants the whole text to be an int.
    return Parse<int>(GetString(key)).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Parse<float>(GetString(key)).value_or(fallback);
}

void SetString(std::string_view key, std::string_view value) {
    // Has is asked too, because GetString gives empty text for a missing key, and storing "" under
    // a new key would be skipped.
    if (Has(key) && GetString(key) == value) return;
    Global<Store>().values[std::string(key)] = value;
    Global<Store>().Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, value});
}

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
    // fmt writes the shortest text that reads back as the same float, such as 0.1.
    SetString(key, fmt::format("{}", value));
}

void Delete(std::string_view key) {
    if (Global<Store>().values.erase(std::string(key)))
        Global<Store>().Run("DELETE FROM preferences WHERE key = ?", {key});
}

void DeleteAll() {
    Global<Store>().values.clear();
    Global<Store>().Run("DELETE FROM preferences");
}

}  // namespace engine::Preferences
