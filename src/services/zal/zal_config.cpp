#include "services/zal/zal_config.h"

#include "core/game_const_config.h"
#include "core/managers.h"
#include "data/storage/game_storage_manager.h"
#include "engine/core/crypto.h"
#include "engine/core/global.h"
#include "engine/files/preferences.h"
#include "platform/device/device.h"
#include "platform/user_service/user_service.h"
#include "services/settings/orlo_settings.h"

namespace OrloFramework::ZAL {

namespace Preferences = engine::Preferences;

namespace {

constexpr char kUid[] = "ZAL_UID";
constexpr char kToken[] = "ZAL_TOKEN";
constexpr char kTokenTime[] = "ZAL_TOKEN_TIME";
constexpr char kNimbuToken[] = "ZAL_NIMBU_TOKEN";
constexpr char kNimbuTokenTime[] = "ZAL_NIMBU_TOKEN_TIME";
constexpr char kPushToken[] = "ZAL_PUSH_TOKEN";

}  // namespace

std::string ZALConfig::ZAL_APP_PACKAGE_NAME() {
    return "org.example.heldra";
}

std::string ZALConfig::ZAL_APP_VERSION() {
    return GameConstConfig::VersionStr;
}

std::string ZALConfig::ZAL_IOS_APP_GROUP() {
    return "group." + ZAL_APP_PACKAGE_NAME();
}

std::string ZALConfig::ZAL_DEVICE_ID() {
    return platform::Device::Get().UniqueId();
}

std::string ZALConfig::PublicDeviceId() {
    // The label keeps it apart from the hash of the secret that the service holds.
    return engine::Sha256Hex("heldra public device id:" + ZAL_DEVICE_ID()).substr(0, 32);
}

DeviceInfo& ZALConfig::Device() {
    return engine::Global<DeviceInfo>();
}

std::string ZALConfig::ZAL_URL() {
    return platform::UserService::Get().BaseUrl();
}

std::string ZALConfig::ZAL_EVENT_URL() {
    return ZAL_URL() + "push/api/v1/push/app/event";
}

std::string ZALConfig::ZAL_X_APP_ID() {
    return OrloSettings::Instance().ZALSetting.appID;
}

int ZALConfig::TOKEN_VALID_TIME() {
    return OrloSettings::Instance().ZALSetting.tokenValidTime;
}

std::string ZALConfig::ZAL_UID() {
    return Preferences::GetString(kUid);
}

void ZALConfig::SetZAL_UID(std::string_view uid) {
    Preferences::SetString(kUid, uid);
}

void ZALConfig::SetZAL_UID_INT(std::int64_t uid) {
    Preferences::SetString("ZAL_UID_INT", std::to_string(uid));
}

bool ZALConfig::ZAL_NEWUSER() {
    return StorageMgr().GetValue(SettingKey::kNewUser, true);
}

void ZALConfig::SetZAL_NEWUSER(bool newUser) {
    StorageMgr().SetValue(SettingKey::kNewUser, newUser);
}

void ZALConfig::SetZAL_CREATED_TIMESTAMP(std::int64_t timestamp) {
    Preferences::SetString("ZAL_CREATED_TIMESTAMP", std::to_string(timestamp));
}

std::string ZALConfig::ZAL_TOKEN() {
    return Preferences::GetString(kToken);
}

void ZALConfig::SetZAL_TOKEN(std::string_view token) {
    Preferences::SetString(kToken, token);
}

int ZALConfig::ZAL_TOKEN_TIME() {
    return Preferences::GetInt(kTokenTime);
}

void ZALConfig::SetZAL_TOKEN_TIME(int time) {
    Preferences::SetInt(kTokenTime, time);
}

std::string ZALConfig::ZAL_NIMBU_TOKEN() {
    return Preferences::GetString(kNimbuToken);
}

void ZALConfig::SetZAL_NIMBU_TOKEN(std::string_view token) {
    Preferences::SetString(kNimbuToken, token);
}

int ZALConfig::ZAL_NIMBU_TOKEN_TIME() {
    return Preferences::GetInt(kNimbuTokenTime);
}

void ZALConfig::SetZAL_NIMBU_TOKEN_TIME(int time) {
    Preferences::SetInt(kNimbuTokenTime, time);
}

std::string ZALConfig::ZAL_PUSH_TOKEN() {
    return Preferences::GetString(kPushToken);
}

void ZALConfig::SetZAL_PUSH_TOKEN(std::string_view token) {
    Preferences::SetString(kPushToken, token);
}

}  // namespace OrloFramework::ZAL
