#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace OrloFramework::ZAL {

/// What the device bridge found out. The texts are empty and the level is 0 until it has started.
struct DeviceInfo {
    std::string ZAL_BRAND;
    std::string ZAL_LANGUAGE;
    std::string ZAL_MODEL;
    std::string ZAL_TIMEZONE;
    std::string ZAL_LOCALE;
    std::string ZAL_COUNTRY_CODE;
    int ZAL_SDK_VERSION_INT = 0;
};

/// The configuration of the user service's client, and the values that it keeps in the preferences.
class ZALConfig {
public:
    static constexpr int NIMBU_TOKEN_VALID_TIME = 3600;
    static constexpr std::string_view Header_Param_APPID = "X-APP-ID";
    static constexpr std::string_view Header_Param_UID = "X-UID";
    static constexpr std::string_view Header_Param_ACCESS_TOKEN = "X-ACCESS-TOKEN";
    static constexpr std::string_view Header_Param_ContentType = "Content-Type";
    static constexpr std::string_view Header_Value_ContentType = "application/json";

    ZALConfig() = delete;

    static std::string ZAL_APP_PACKAGE_NAME();
    static std::string ZAL_APP_VERSION();
    static std::string ZAL_IOS_APP_GROUP();
    /// Random for each install. It is the secret that the device authenticates with: keep it out of logs.
    static std::string ZAL_DEVICE_ID();
    /// Stands for the device id in reports: the same on every start of one install, and no way back to the secret.
    static std::string PublicDeviceId();
    static std::string GetDeviceType() { return "android"; }
    static DeviceInfo& Device();
    static int ZAL_SDK_VERSION_INT() { return Device().ZAL_SDK_VERSION_INT; }

    /// Ends with "/".
    static std::string ZAL_URL();
    static std::string ZAL_EVENT_URL();
    static std::string ZAL_X_APP_ID();
    static int TOKEN_VALID_TIME();

    /// Empty until the service has authenticated the device. Emptying it makes the cloud start-up authenticate again.
    static std::string ZAL_UID();
    static void SetZAL_UID(std::string_view uid);
    static void SetZAL_UID_INT(std::int64_t uid);
    static bool ZAL_NEWUSER();
    static void SetZAL_NEWUSER(bool newUser);
    static void SetZAL_CREATED_TIMESTAMP(std::int64_t timestamp);

    /// The service's access token, and the Unix time of its last renewal.
    static std::string ZAL_TOKEN();
    static void SetZAL_TOKEN(std::string_view token);
    static int ZAL_TOKEN_TIME();
    static void SetZAL_TOKEN_TIME(int time);

    /// The custom token for the cloud sign-in, and the Unix time of its last renewal.
    static std::string ZAL_NIMBU_TOKEN();
    static void SetZAL_NIMBU_TOKEN(std::string_view token);
    static int ZAL_NIMBU_TOKEN_TIME();
    static void SetZAL_NIMBU_TOKEN_TIME(int time);

    /// The address of this install for push messages.
    static std::string ZAL_PUSH_TOKEN();
    static void SetZAL_PUSH_TOKEN(std::string_view token);
};

}  // namespace OrloFramework::ZAL
