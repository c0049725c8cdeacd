/*
 * Keeps typed settings in the engine's Preferences, with one helper building the prefixed key for
 * reads and writes alike. GetValue goes through SetValue when a key is missing, so a first read
 * also writes.
 */
#include "data/storage/game_storage_manager.h"

#include <fmt/format.h>

#include "engine/files/preferences.h"

using namespace engine;

namespace {

std::string StoredKey(std::string_view key) {
    // The key "music" becomes "Heldra_music". Another form here would no longer find the settings
    // already stored.
    return fmt::format("{}_{}", GameStorageManager::STORAGE_PREFIX, key);
}

}  // namespace

bool GameStorageManager::IsHasKey(std::string_view key) const {
    return Preferences::Has(StoredKey(key));
}

template <SettingValue T>
T GameStorageManager::GetValue(std::string_view key, T defaultValue) {
    // Once stored, the default wins: a later call with another default gets the first one back.
    if (!IsHasKey(key)) return SetValue(key, std::move(defaultValue));
    if constexpr (std::is_same_v<T, std::string>) {
        return Preferences::GetString(StoredKey(key));
    } else if constexpr (std::is_same_v<T, float>) {
        return Preferences::GetFloat(StoredKey(key));
    } else {
        // For a bool, any number but 0 comes back as true.
        return static_cast<T>(Preferences::GetInt(StoredKey(key)));
    }
}

template <SettingValue T>
T GameStorageManager::SetValue(std::string_view key, T value) {
    if constexpr (std::is_same_v<T, std::string>) {
        Preferences::SetString(StoredKey(key), value);
    } else if constexpr (std::is_same_v<T, float>) {
        Preferences::SetFloat(StoredKey(key), value);
    } else {
        Preferences::SetInt(StoredKey(key), value);
    }
    return value;
}

// The template bodies are visible only here, so each type that other files use needs its
// instantiations in this list.
template bool GameStorageManager::GetValue(std::string_view, bool);
template int GameStorageManager::GetValue(std::string_view, int);
template float GameStorageManager::GetValue(std::string_view, float);
template std::string GameStorageManager::GetValue(std::string_view, std::string);
template bool GameStorageManager::SetValue(std::string_view, bool);
template int GameStorageManager::SetValue(std::string_view, int);
template float GameStorageManager::SetValue(std::string_view, float);
template std::string GameStorageManager::SetValue(std::string_view, std::string);
