#include "services/zal/zal_records.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "services/service_record.h"
#include "services/zal/zal_config.h"

namespace OrloFramework::ZAL {

using Json = nlohmann::ordered_json;

namespace {

constexpr char kSampleServerParams[] =
    R"({"itemIndex":0,"pushEventId":"Daily-Job-20200812","serverPushTime":"2020-08-12T14:10:33Z",)"
    R"("taskName":"Daily-Job"})";

std::string UtcNow() {
    const engine::DateTime now = engine::WallClock::Utc();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

}  // namespace

std::optional<TokenResponse> TokenResponse::FromReply(std::string_view reply) {
    const auto envelope = nlohmann::json::parse(reply, nullptr, false);
    if (!envelope.contains("data")) return std::nullopt;
    return ReadServiceRecord<TokenResponse>(envelope["data"]);
}

Json DeviceData() {
    const DeviceInfo& device = ZALConfig::Device();
    return {{"deviceId", ZALConfig::ZAL_DEVICE_ID()},
            {"uid", ZALConfig::ZAL_UID()},
            {"androidId", ZALConfig::ZAL_DEVICE_ID()},
            {"appCountry", device.ZAL_COUNTRY_CODE},
            {"deviceCountry", device.ZAL_COUNTRY_CODE},
            {"language", device.ZAL_LANGUAGE},
            {"locale", device.ZAL_LOCALE},
            {"deviceToken", ZALConfig::ZAL_PUSH_TOKEN()},
            {"deviceType", ZALConfig::GetDeviceType()},
            {"pushType", "VPQ"},
            {"appIdentifier", ZALConfig::ZAL_APP_PACKAGE_NAME()},
            {"appVersion", ZALConfig::ZAL_APP_VERSION()},
            {"brand", device.ZAL_BRAND},
            {"model", device.ZAL_MODEL},
            {"timezone", device.ZAL_TIMEZONE},
            {"pushNotificationEnable", true}};
}

Json DeviceReceiveOpenPushData(std::string_view eventType, const std::optional<std::string>& serverParams) {
    return {{"eventType", eventType},
            {"appEventTime", UtcNow()},
            {"deviceData", DeviceData()},
            {"serverParams", serverParams.value_or(kSampleServerParams)}};
}

}  // namespace OrloFramework::ZAL
