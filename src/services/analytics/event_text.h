#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/cloud/analytics.h"
#include "platform/events.h"

// Most parameters travel as text, whatever they hold. These build them.
namespace OrloFramework {

using EventParameter = platform::EventParameters::value_type;

/// Numbers in their plain decimal form; "True" or "False".
std::string AsText(const platform::EventValue& value);

template <class Value>
EventParameter Param(const char* key, const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>) {
        return {key, AsText(value)};
    } else {
        return {key, std::string(value)};
    }
}

EventParameter Category(const auto& value) {
    return Param(platform::CloudAnalytics::kItemCategory, value);
}

EventParameter ItemName(const auto& value) {
    return Param(platform::CloudAnalytics::kItemName, value);
}

}  // namespace OrloFramework
