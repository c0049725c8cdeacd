/*
 * Looks up remote configuration values and falls back to the caller's default.
 */
#include "services/cloud/game_remote_config_manager.h"

#include <fmt/format.h>

#include "core/log/debuger.h"
#include "services/cloud/nimbu_util.h"

std::string GameRemoteConfigManager::GetRemoteConfigStringValue(std::string_view key,
                                                                std::string_view defaultValue) const {
    try {
        std::string value = OrloFramework::NimbuUtil::GetRemoteStringValue(key);
        // An empty value falls through to the default just as an exception does, so a value cannot
        // be set to empty remotely.
        if (!value.empty()) return value;
    } catch (const std::exception& error) {
        Debugger::Log(fmt::format("获取remoteConfig异常 = {},{}", key, error.what()));
    }
    return std::string(defaultValue);
}
