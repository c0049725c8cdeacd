/*
 * Sends one event to up to three services, each in its own form: the cloud gets widened numbers,
 * the social service the parameters as given, attribution texts under a token. InitAnalytics
 * copies the default switches from the settings and then opens the gate that LogEvent checks; an
 * event logged before that is dropped, not queued. The switches, the gate and the token table sit
 * in one shared state. The table fills itself on the first token lookup, so attribution needs no
 * call of its own at start.
 */
#include "services/analytics/analytics.h"

#include <map>

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "platform/cloud/analytics.h"
#include "platform/social/social.h"
#include "services/analytics/event_text.h"
#include "services/cloud/start_steps.h"
#include "services/settings/orlo_settings.h"

namespace OrloFramework {

using platform::CloudAnalytics;
using platform::EventParameters;

namespace {

struct AnalyticsState {
    bool _isInited = false;
    Analytics::EventSetting _defaultEventSetting;
    // Empty until the first lookup. The transparent std::less<> lets find() take a string_view
    // without building a string.
    std::optional<std::map<std::string, std::string, std::less<>>> AttrioEventTokenDict;
};

AnalyticsState& State() {
    return engine::Global<AnalyticsState>();
}

/// The cloud service takes texts, 64-bit integers and doubles. Other numbers are widened, and the rest is left out.
EventParameters ForCloud(const EventParameters& extras) {
    EventParameters parameters;
    for (const auto& [key, value] : extras) {
        if (const int* whole = std::get_if<int>(&value)) {
            parameters.emplace_back(key, std::int64_t{*whole});
        } else if (const float* fraction = std::get_if<float>(&value)) {
            // Widening keeps the float's rounding: 0.1f arrives as about 0.1000000015.
            parameters.emplace_back(key, double{*fraction});
        } else if (!std::holds_alternative<bool>(value) && !std::holds_alternative<std::monostate>(value)) {
            parameters.emplace_back(key, value);
        }
    }
    return parameters;
}

void TrackAttribution(std::string_view eventName, const EventParameters& extras) {
    auto event = Analytics::CreateAttrioEvent(eventName);
    // An event without a token ends here, before any parameter is turned into text.
    if (!event) return;
    for (const auto& [key, value] : extras) {
        // Bools do go out here, as "True" or "False", while ForCloud drops them.
        if (!std::holds_alternative<std::monostate>(value)) Analytics::AddEventParameter(*event, key, AsText(value));
    }
    platform::Attribution::Get().TrackEvent(*event);
}

}  // namespace

std::string AsText(const platform::EventValue& value) {
    struct Printer {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool truth) const { return truth ? "True" : "False"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return engine::FloatText(number); }
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3", and 1e20 gives
        // "1E+20".
        std::string operator()(double number) const { return fmt::format("{:.15G}", number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Printer{}, value);
}

void Analytics::InitAnalytics() {
    const AnalyticsSetting& setting = OrloSettings::Instance().AnalyticsSetting;
    // Filled by position, so the order must match the fields of EventSetting.
    State()._defaultEventSetting = {setting.enalbeNimbuAnalytics, setting.enalbeVonnAnalytics,
                                    setting.enalbeAttrioAnalytics};
    if (setting.enalbeNimbuAnalytics) StartCloudAnalytics();
    State()._isInited = true;
}

bool Analytics::IsEnable() {
    return State()._isInited;
}

void Analytics::LogEvent(Text eventName, const EventParameters& extras, std::optional<EventSetting> eventSetting) {
    if (!IsEnable()) return;
    // A given setting replaces the defaults as a whole; a switch it leaves out is off, not
    // inherited.
    const EventSetting setting = eventSetting.value_or(State()._defaultEventSetting);
    if (setting.EnableNimbuAnalytics) CloudAnalytics::Get().LogEvent(eventName, ForCloud(extras));
    if (setting.EnableVonnAnalytics) platform::Social::Get().LogAppEvent(eventName, std::nullopt, extras);
    if (setting.EnableAttrioAnalytics) TrackAttribution(eventName, extras);
}

void Analytics::SetCurrentScreen(Text screenName, Text className) {
    // Naming only the cloud switch keeps screen views from the other two services, whatever the
    // defaults are. The gate in LogEvent still applies.
    LogEvent(CloudAnalytics::kEventScreenView,
             {Param(CloudAnalytics::kScreenClass, className), Param(CloudAnalytics::kScreenName, screenName)},
             EventSetting{.EnableNimbuAnalytics = true});
}

void Analytics::SetUserProperty(Text propertyName, Text propertyValue) {
    CloudAnalytics::Get().SetUserProperty(propertyName, propertyValue);
}

void Analytics::SetUserIDProperty(Text userID) {
    CloudAnalytics::Get().SetUserId(userID);
}

void Analytics::InitAttrioEventTokenDict() {
    // emplace() discards an earlier table, so a further call rebuilds it from the settings.
    auto& tokens = State().AttrioEventTokenDict.emplace();
    for (const auto& row : OrloSettings::Instance().AnalyticsSetting.attrioEventList) {
        // If an event name is listed twice, the later row wins.
        tokens[row.EventName] = row.AndroidToken;
    }
}

std::optional<std::string> Analytics::GetAttrioEventToken(Text eventName) {
    // A reference to the optional itself, so the table built on the next line is visible through
    // it.
    const auto& tokens = State().AttrioEventTokenDict;
    if (!tokens) InitAttrioEventTokenDict();
    if (const auto found = tokens->find(eventName); found != tokens->end()) return found->second;
    GameLog::LogError(fmt::format("[Attrio] AttrioEventTokenDict 没有添加 event:{}的Token值 ", eventName));
    return std::nullopt;
}

std::optional<platform::AttributionEvent> Analytics::CreateAttrioEvent(Text eventName) {
    const std::string token = GetAttrioEventToken(eventName).value_or("");
    // A missing row and a row with an empty token both end here, but only the missing row logs an
    // error.
    if (token.empty()) return std::nullopt;
    return platform::AttributionEvent{token};
}

platform::AttributionEvent& Analytics::AddEventParameter(platform::AttributionEvent& event, Text key, Text value) {
    // The same pair goes into both lists. The event is changed in place and returned so that calls
    // can be chained.
    event.callbackParameters.emplace_back(key, value);
    event.partnerParameters.emplace_back(key, value);
    return event;
}

}  // namespace OrloFramework
