#pragma once

#include "services/zal/request_base.h"

namespace OrloFramework::ZAL {

/// Trades the device's secret for a user id, an access token and a custom token for the cloud sign-in.
class AuthUserRequest : public RequestBase {
public:
    std::string RequestURL() const override;

private:
    std::optional<engine::WebRequest> CreateRequest() const override;
    bool RequestSuccessCallBack(const std::string& reply) override;
};

/// Renews the access token.
class RefreshTokenRequest : public RequestBase {
public:
    std::string RequestURL() const override;

private:
    std::optional<engine::WebRequest> CreateRequest() const override;
    bool RequestSuccessCallBack(const std::string& reply) override;
};

/// Renews the custom token for the cloud sign-in.
class RefreshNimbuTokenRequest : public RequestBase {
public:
    std::string RequestURL() const override;

private:
    std::optional<engine::WebRequest> CreateRequest() const override;
    bool RequestSuccessCallBack(const std::string& reply) override;
};

/// Uploads the device record. It is not sent without a push token.
class DeviceInfoUploadRequest : public RequestBase {
public:
    std::string RequestURL() const override;

private:
    std::optional<engine::WebRequest> CreateRequest() const override;
};

/// Reports a push message. It is not sent without a push token.
class DeviceReceiveOpenRequest : public RequestBase {
public:
    enum class EventType { DeviceReceive = 0, DeviceOpen = 1 };

    DeviceReceiveOpenRequest(std::optional<std::string> serverParams, EventType eventType)
        : _serverParams(std::move(serverParams)), _eventType(eventType) {}

    std::string RequestURL() const override;

private:
    std::optional<engine::WebRequest> CreateRequest() const override;

    std::optional<std::string> _serverParams;
    EventType _eventType;
};

/// Writes what a notification handler outside the game reads: after each sign-in, and when the push token comes.
void ShareWithAppGroup();

}  // namespace OrloFramework::ZAL
