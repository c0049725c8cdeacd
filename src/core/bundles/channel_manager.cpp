#include "core/bundles/channel_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace GameChannel {

void ChannelManager::Init(std::string name) {
    packageName = std::move(name);
    channel = CreateChannel(packageName);
}

std::unique_ptr<BaseChannel> ChannelManager::CreateChannel(std::string_view name) {
    if (engine::Trim(name) != "Google" && !engine::Parse<int>(name)) {
        throw std::invalid_argument(fmt::format("'{}' is not a channel", name));
    }
    return std::make_unique<TestChannel>();
}

}  // namespace GameChannel
