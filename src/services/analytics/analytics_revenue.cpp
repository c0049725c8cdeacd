// The events of ads and purchases.

#include "platform/social/social.h"
#include "services/analytics/analytics.h"
#include "services/analytics/event_names.h"
#include "services/analytics/event_text.h"

namespace OrloFramework {

using namespace EventNames;
using platform::CloudAnalytics;
using platform::Social;

// The load events (load, loaded, failed) carry the ad unit's id as item name. The events from
// showing on carry the placement's name there, with its category, so the two groups cannot be
// joined on the item name.
void Analytics::ADIadsLoad(Text adUnitId) {
    LogEvent(EventIadsLoad, {ItemName(adUnitId)});
}

void Analytics::ADIadsLoaded(Text adUnitId, float time) {
    // The caller measures the time. As a float it would be widened to a double for the cloud
    // service by ForCloud.
    LogEvent(EventIadsLoaded, {ItemName(adUnitId), Param(ParamDuration, time)});
}

void Analytics::ADIadsFailed(Text adUnitId, Text errorCode) {
    // The error code is passed on as text, so it need not be a number.
    LogEvent(EventIadsFailed, {ItemName(adUnitId), Param(ParamErrorCode, errorCode)});
}

void Analytics::ADIadsImp(Text adCategory, Text adName) {
    LogEvent(EventIadsImp, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADIadsClick(Text adCategory, Text adName) {
    LogEvent(EventIadsClick, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADIadsClose(Text adCategory, Text adName) {
    LogEvent(EventIadsClose, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADRadsLoad(Text adUnitId) {
    // Rewarded ads follow the same scheme as interstitials but under event names of their own, so
    // a change to one group's parameters usually belongs in the other too.
    LogEvent(EventRadsLoad, {ItemName(adUnitId)});
}

void Analytics::ADRadsLoaded(Text adUnitId, float time) {
    LogEvent(EventRadsLoaded, {ItemName(adUnitId), Param(ParamDuration, time)});
}

void Analytics::ADRadsFailed(Text adUnitId, Text errorCode) {
    LogEvent(EventRadsFailed, {ItemName(adUnitId), Param(ParamErrorCode, errorCode)});
}

void Analytics::ADRadsImp(Text adCategory, Text adName) {
    LogEvent(EventRadsImp, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADRadsClick(Text adCategory, Text adName) {
    LogEvent(EventRadsClick, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADRadsClose(Text adCategory, Text adName) {
    LogEvent(EventRadsClose, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADRadsRewarded(Text adCategory, Text adName) {
    // Separate from ADRadsClose: earning the reward and closing the ad are two events, and neither
    // method sends the other.
    LogEvent(EventRadsRewarded, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADRadsFirstRewarded(Text adCategory, Text adName) {
    // Nothing here remembers earlier rewards; the caller decides what counts as the first.
    LogEvent(EventRadsFirstRewarded, {Category(adCategory), ItemName(adName)});
}

void Analytics::ADBadsClick(Text adUnitId) {
    // Banners have no placement here, so the ad unit's id is the item name.
    LogEvent(EventBadsClick, {ItemName(adUnitId)});
}

void Analytics::TaichADRev001Value(double value) {
    // This half passes the gate and the default switches like other events. With the social switch
    // on, that service gets this event and the purchase below, under two names.
    LogEvent(
        EventTchAdRev001Impression,
        {{CloudAnalytics::kAdPlatform, "Pellin"}, {CloudAnalytics::kCurrency, "USD"}, {CloudAnalytics::kValue, value}});
    // Bypasses LogEvent, so it goes out even before InitAnalytics. The value is narrowed to float,
    // which keeps about seven significant digits. The content type "ads" tells this revenue from a
    // sale in the shop.
    Social::Get().LogAppEvent(Social::kEventPurchased, static_cast<float>(value),
                              {{Social::kCurrency, "USD"}, {Social::kContentType, "ads"}});
}

void Analytics::FirstIAP(Text itemName, double value, Text currency) {
    // Like the first reward, being first is for the caller to check. Of the purchase events here,
    // this one alone carries a price and a currency.
    LogEvent(EventIAPFirst,
             {ItemName(itemName), Param(CloudAnalytics::kValue, value), Param(CloudAnalytics::kCurrency, currency)});
}

void Analytics::IAPClose(Text itemCategory) {
    // Closing concerns the whole offer, so there is no product id, unlike in the other shop
    // events.
    LogEvent(EventIAPClose, {Category(itemCategory)});
}

void Analytics::IAPImp(Text itemCategory, Text productID) {
    LogEvent(EventIAPImp, {Category(itemCategory), ItemName(productID)});
}

void Analytics::IAPClick(Text itemCategory, Text productID) {
    LogEvent(EventIAPClick, {Category(itemCategory), ItemName(productID)});
}

void Analytics::IAPRetTrue(Text itemCategory, Text productID) {
    // Success and failure are told apart by the event's name alone; the parameters are the same,
    // and no reason for a failure is sent.
    LogEvent(EventIAPReturnTrue, {Category(itemCategory), ItemName(productID)});
}

void Analytics::IAPRetFalse(Text itemCategory, Text productID) {
    LogEvent(EventIAPReturnFalse, {Category(itemCategory), ItemName(productID)});
}

}  // namespace OrloFramework
