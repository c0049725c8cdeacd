#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"

namespace platform {
struct PushMessage;
}

namespace OrloFramework {

/// Tells the user service this install's push token, and which push messages the player opens.
class FCloudMessageServiceComp : public engine::Object {
public:
    /// Only the first call does anything.
    void Initialize();

private:
    static void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);

    bool _initialized = false;
    /// From the last message that carried any.
    std::optional<std::string> _serverParams;
};

}  // namespace OrloFramework
