/*
 * Copies what the platform reports about the device into the shared ZALConfig::Device(). Start
 * takes the device pointer first, since the queries go through it; until then GetDeviceInfo yields
 * an empty text, ShowToast does nothing and GetSDKVersionInt returns what ZALConfig already holds.
 */
#include "services/device/kiro2android.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/device/device.h"
#include "services/zal/zal_config.h"

namespace OrloFramework::ZAL {

using namespace engine;

void Kiro2Android::Start() {
    device_ = &platform::Device::Get();
    if (const std::string content = GetDeviceInfo(); content.empty()) {
        LogWarning("[Kiro2Android] invoke getDeviceInfo Fail!!!");
    } else {
        LogInfo("[Kiro2Android] invoke getDeviceInfo Ok!!!");
        FromAndroid(content);
    }
    // This call also stores the system level, even when the device text was empty.
    LogInfo(fmt::format("[Kiro2Android]Sdk version int = {}", GetSDKVersionInt()));
}

std::string Kiro2Android::GetDeviceInfo() const {
    return device_ ? device_->Describe() : "";
}

void Kiro2Android::FromAndroid(std::string_view deviceContent) {
    // The values are positions in the split text, so their order matters: "a$b$c$d$e$f$g" gives
    // model c and time zone e, and d is dropped.
    enum Field { kBrand, kLanguage, kModel, kUnused, kTimeZone, kLocale, kCountry, kFieldCount };
    LogInfo(fmt::format("[Kiro2Android] deviceContent:{}", deviceContent));
    std::vector<std::string_view> fields = Split(deviceContent, '$');
    // Makes the indices below valid: a shorter text gains empty views, and surplus fields are cut
    // off.
    fields.resize(kFieldCount);

    DeviceInfo& device = ZALConfig::Device();
    device.ZAL_BRAND = fields[kBrand];
    device.ZAL_LANGUAGE = fields[kLanguage];
    device.ZAL_MODEL = fields[kModel];
    device.ZAL_TIMEZONE = fields[kTimeZone];
    device.ZAL_LOCALE = fields[kLocale];
    device.ZAL_COUNTRY_CODE = fields[kCountry];
}

int Kiro2Android::GetSDKVersionInt() const {
    if (device_) ZALConfig::Device().ZAL_SDK_VERSION_INT = device_->SystemLevel();
    return ZALConfig::ZAL_SDK_VERSION_INT();
}

void Kiro2Android::ShowToast(std::string_view content) const {
    if (device_) device_->ShowToast(content);
}

}  // namespace OrloFramework::ZAL
