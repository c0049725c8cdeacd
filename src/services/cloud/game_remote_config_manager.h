#pragma once

#include <string>
#include <string_view>

#include "core/home_manager.h"

/// The keys of the remote configuration with their defaults, and the way to look values up.
class GameRemoteConfigManager : public IHomeManager {
public:
    static constexpr char OpenBankGoldConfigKey[] = "OpenBankGold";
    static constexpr bool OpenBankGoldConfigValue = false;
    static constexpr char TestHldConfigKey[] = "TestHld";
    static constexpr char TestHldConfigValue[] = "aassd";

    GameRemoteConfigManager() : IHomeManager(HomeManagerId::GameRemoteConfigManager) {}

    /// `defaultValue` if the value is missing or empty, or the lookup fails.
    std::string GetRemoteConfigStringValue(std::string_view key, std::string_view defaultValue) const;
};
