#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/events.h"

namespace platform {

/// The social network, of which the game uses only the app events.
class Social {
public:
    static constexpr char kEventPurchased[] = "purchased";
    static constexpr char kCurrency[] = "currency";
    static constexpr char kContentType[] = "content_type";

    static Social& Get();
    virtual ~Social() = default;

    /// `done` runs on a later frame, also after a failure.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void EnableAdvertiserIdCollection() = 0;
    virtual void EnableAutomaticEvents() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;

    /// False when a screen of the network covers the game, true when it has gone.
    engine::Signal<bool> gameShown;
};

}  // namespace platform
