#include "services/zal/requests.h"

#include "core/util/time_util.h"
#include "engine/files/preferences.h"
#include "platform/json_text.h"
#include "services/device/kiro2android.h"
#include "services/zal/zal_config.h"
#include "services/zal/zal_records.h"

namespace OrloFramework::ZAL {

using engine::WebRequest;
using platform::JsonText;

namespace {

WebRequest AppRequest(std::string body) {
    WebRequest request{.body = std::move(body)};
    request.headers.emplace_back(ZALConfig::Header_Param_ContentType, ZALConfig::Header_Value_ContentType);
    request.headers.emplace_back(ZALConfig::Header_Param_APPID, ZALConfig::ZAL_X_APP_ID());
    return request;
}

WebRequest RenewalRequest() {
    WebRequest request = AppRequest("");
    request.headers.emplace_back(ZALConfig::Header_Param_UID, ZALConfig::ZAL_UID());
    request.headers.emplace_back(ZALConfig::Header_Param_ACCESS_TOKEN, ZALConfig::ZAL_TOKEN());
    return request;
}

std::optional<WebRequest> PushRequest(const nlohmann::ordered_json& record) {
    if (ZALConfig::ZAL_PUSH_TOKEN().empty()) return std::nullopt;
    WebRequest request = AppRequest(JsonText(record));
    request.headers.emplace_back(ZALConfig::Header_Param_ACCESS_TOKEN, ZALConfig::ZAL_TOKEN());
    return request;
}

}  // namespace

// Nothing in the game reads these back.
void ShareWithAppGroup() {
    const std::pair<const char*, std::string> values[] = {{"androidId", ZALConfig::ZAL_DEVICE_ID()},
                                                          {"appCountry", ZALConfig::Device().ZAL_COUNTRY_CODE},
                                                          {"deviceCountry", ZALConfig::Device().ZAL_COUNTRY_CODE},
                                                          {"appIdentifier", ZALConfig::ZAL_APP_PACKAGE_NAME()},
                                                          {"appVersion", ZALConfig::ZAL_APP_VERSION()},
                                                          {"deviceId", ZALConfig::ZAL_DEVICE_ID()},
                                                          {"deviceToken", ZALConfig::ZAL_PUSH_TOKEN()},
                                                          {"eventUrl", ZALConfig::ZAL_EVENT_URL()},
                                                          {"ZAL_X_APP_ID", ZALConfig::ZAL_X_APP_ID()},
                                                          {"appGroupName", ZALConfig::ZAL_IOS_APP_GROUP()}};
    for (const auto& [key, value] : values) engine::Preferences::SetString(key, value);
    Kiro2IOS::Save2AppGroup();
}

std::string AuthUserRequest::RequestURL() const {
    return ZALConfig::ZAL_URL() + "auth/api/v1/tokens/provider/secret";
}

std::optional<WebRequest> AuthUserRequest::CreateRequest() const {
    return AppRequest(JsonText(nlohmann::json{{"secret", ZALConfig::ZAL_DEVICE_ID()}}));
}

bool AuthUserRequest::RequestSuccessCallBack(const std::string& reply) {
    const auto data = TokenResponse::FromReply(reply);
    if (!data || data->uid.empty() || data->token.empty() || data->nimbuToken.empty()) return false;
    ZALConfig::SetZAL_UID(data->uid);
    ZALConfig::SetZAL_UID_INT(data->uidInt);
    ZALConfig::SetZAL_TOKEN(data->token);
    ZALConfig::SetZAL_NIMBU_TOKEN(data->nimbuToken);
    ZALConfig::SetZAL_CREATED_TIMESTAMP(data->createdAtTimestamp);
    ZALConfig::SetZAL_NEWUSER(data->newUser);
    ShareWithAppGroup();
    return true;
}

std::string RefreshTokenRequest::RequestURL() const {
    return ZALConfig::ZAL_URL() + "auth/api/v1/renewals/token";
}

std::optional<WebRequest> RefreshTokenRequest::CreateRequest() const {
    return RenewalRequest();
}

bool RefreshTokenRequest::RequestSuccessCallBack(const std::string& reply) {
    const auto data = TokenResponse::FromReply(reply);
    if (!data || data->token.empty()) return false;
    ZALConfig::SetZAL_TOKEN(data->token);
    ZALConfig::SetZAL_TOKEN_TIME(TimeUtil::GetCurrentTimeStamp());
    return true;
}

std::string RefreshNimbuTokenRequest::RequestURL() const {
    return ZALConfig::ZAL_URL() + "auth/api/v1/renewals/nimbu";
}

std::optional<WebRequest> RefreshNimbuTokenRequest::CreateRequest() const {
    return RenewalRequest();
}

bool RefreshNimbuTokenRequest::RequestSuccessCallBack(const std::string& reply) {
    const auto data = TokenResponse::FromReply(reply);
    if (!data || data->nimbuToken.empty()) return false;
    ZALConfig::SetZAL_NIMBU_TOKEN(data->nimbuToken);
    ZALConfig::SetZAL_NIMBU_TOKEN_TIME(TimeUtil::GetCurrentTimeStamp());
    return true;
}

std::string DeviceInfoUploadRequest::RequestURL() const {
    return ZALConfig::ZAL_URL() + "device/api/v1/devices";
}

std::optional<WebRequest> DeviceInfoUploadRequest::CreateRequest() const {
    return PushRequest(DeviceData());
}

std::string DeviceReceiveOpenRequest::RequestURL() const {
    return ZALConfig::ZAL_EVENT_URL();
}

std::optional<WebRequest> DeviceReceiveOpenRequest::CreateRequest() const {
    const char* eventType = _eventType == EventType::DeviceOpen ? "DeviceOpen" : "DeviceReceive";
    return PushRequest(DeviceReceiveOpenPushData(eventType, _serverParams));
}

}  // namespace OrloFramework::ZAL
