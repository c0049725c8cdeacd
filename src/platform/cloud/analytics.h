/*
 * Gives callers one abstract way to report events, user properties and the user's id, whichever
 * implementation Get returns. The constants fix the spelling of the names that the service knows,
 * so that callers need not repeat them as literals.
 */
#pragma once

#include <chrono>
#include <string_view>

#include "platform/events.h"

namespace platform {

/// The cloud platform's analytics.
class CloudAnalytics {
public:
    // The events, parameters and user properties that the service itself knows.
    static constexpr char kEventAppOpen[] = "app_open";
    static constexpr char kEventScreenView[] = "screen_view";
    static constexpr char kEventEarnVirtualCurrency[] = "earn_virtual_currency";
    static constexpr char kEventSpendVirtualCurrency[] = "spend_virtual_currency";
    static constexpr char kEventTutorialBegin[] = "tutorial_begin";
    static constexpr char kEventTutorialComplete[] = "tutorial_complete";
    static constexpr char kItemCategory[] = "item_category";
    static constexpr char kItemName[] = "item_name";
    static constexpr char kItemId[] = "item_id";
    static constexpr char kValue[] = "value";
    static constexpr char kCurrency[] = "currency";
    static constexpr char kAdPlatform[] = "ad_platform";
    static constexpr char kScreenName[] = "screen_name";
    static constexpr char kScreenClass[] = "screen_class";
    static constexpr char kSignUpMethod[] = "sign_up_method";

    static CloudAnalytics& Get();
    virtual ~CloudAnalytics() = default;

    // There is no counterpart that turns collection off again.
    virtual void EnableCollection() = 0;
    // Coarser durations convert by themselves, so 30 minutes arrive as 1800 seconds; milliseconds
    // need an explicit cast.
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    /// The values are texts, 64-bit integers and doubles.
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    // The value is text, unlike an event's parameters, so a caller must format numbers first.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

}  // namespace platform
