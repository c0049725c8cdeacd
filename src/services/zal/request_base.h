#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/web_request.h"

namespace OrloFramework::ZAL {

/// A request to the user service, with its retries. It keeps itself alive until its last attempt has ended:
///
///     std::make_shared<AuthUserRequest>()->SetRetryTimes(5).SetSuccessCallBack(SignIn).Send();
class RequestBase : public std::enable_shared_from_this<RequestBase> {
public:
    virtual ~RequestBase() = default;

    /// How many attempts are made in all; with 0 or less there is no limit.
    RequestBase& SetRetryTimes(int times);
    RequestBase& SetSuccessCallBack(std::function<void()> callback);
    void Send();
    void ClearRetry() { _currentRetryTimes = 0; }

    virtual std::string RequestURL() const = 0;

protected:
    /// The headers and body of one attempt, from the values stored at that moment. None: there is nothing to send.
    virtual std::optional<engine::WebRequest> CreateRequest() const = 0;
    /// Stores what the reply brings. False if it cannot be read, which ends the request.
    virtual bool RequestSuccessCallBack(const std::string& /*reply*/) { return true; }

private:
    static constexpr float _waitTime = 5;
    static constexpr std::chrono::seconds _timeOut{10};

    void OnReply(const std::string& reply);
    void OnFailure(const engine::WebResponse& response);

    int _retryTimes = 3;
    int _currentRetryTimes = 0;
    std::function<void()> _onSuccessCallBack;
};

}  // namespace OrloFramework::ZAL
