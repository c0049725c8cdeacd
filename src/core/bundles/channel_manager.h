#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/singleton/singleton.h"

namespace GameChannel {

enum class ChannelType { Google = 0 };

class BaseChannel {
public:
    virtual ~BaseChannel() = default;
};

class TestChannel : public BaseChannel {};

/// The distribution channel that this package was made for.
class ChannelManager : public Heldra::Utils::Singleton<ChannelManager> {
public:
    void Init(std::string name);
    /// Throws std::invalid_argument unless the name is a `ChannelType`'s, or a number.
    static std::unique_ptr<BaseChannel> CreateChannel(std::string_view name);

    std::string packageName;
    std::unique_ptr<BaseChannel> channel;
};

}  // namespace GameChannel
