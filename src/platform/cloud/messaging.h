#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"

namespace platform {

struct PushMessage {
    std::map<std::string, std::string> data;
    /// The player opened it from its notification.
    bool notificationOpened = false;
};

/// The cloud platform's push messages.
class CloudMessaging {
public:
    static CloudMessaging& Get();
    virtual ~CloudMessaging() = default;

    /// Asks for this install's push token, which comes on a later frame.
    virtual void Register() = 0;

    engine::Signal<const std::string&> tokenReceived;
    engine::Signal<const PushMessage&> messageReceived;
};

}  // namespace platform
