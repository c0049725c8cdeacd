#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/home_manager.h"

/// The keys of `GameStorageManager`.
namespace SettingKey {
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kGameVersion = "game_version";
inline constexpr std::string_view kNewUser = "ZAL_NEWUSER";
}  // namespace SettingKey

template <class T>
concept SettingValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

/// The game's small settings, kept in the preferences under a prefix. Progress is in the save files instead.
class GameStorageManager : public IHomeManager {
public:
    static constexpr std::string_view STORAGE_PREFIX = "Heldra";

    GameStorageManager() : IHomeManager(HomeManagerId::GameStorageManager) {}

    bool IsHasKey(std::string_view key) const;
    /// A missing key is first written with the default.
    template <SettingValue T>
    T GetValue(std::string_view key, T defaultValue);
    /// Returns the value. A bool is stored as 1 or 0.
    template <SettingValue T>
    T SetValue(std::string_view key, T value);
};
