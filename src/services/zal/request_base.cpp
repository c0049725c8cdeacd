#include "services/zal/request_base.h"

#include <fmt/format.h>

#include "core/util/routo_util.h"
#include "engine/core/log.h"
#include "platform/user_service/user_service.h"

namespace OrloFramework::ZAL {

using namespace engine;

RequestBase& RequestBase::SetRetryTimes(int times) {
    _retryTimes = times;
    return *this;
}

RequestBase& RequestBase::SetSuccessCallBack(std::function<void()> callback) {
    _onSuccessCallBack = std::move(callback);
    return *this;
}

void RequestBase::Send() {
    std::optional<WebRequest> request = CreateRequest();
    if (!request) return;
    request->method = WebRequest::Method::Post;
    request->url = RequestURL();
    request->timeout = _timeOut;
    platform::UserService::Get().Send(std::move(*request), [self = shared_from_this()](const WebResponse& response) {
        response.result == WebResult::Success ? self->OnReply(response.body) : self->OnFailure(response);
    });
}

void RequestBase::OnReply(const std::string& reply) {
    if (!RequestSuccessCallBack(reply)) {
        LogError(RequestURL() + " gave a reply that cannot be read");
    } else if (_onSuccessCallBack) {
        _onSuccessCallBack();
    }
    ClearRetry();
}

void RequestBase::OnFailure(const WebResponse& response) {
    ++_currentRetryTimes;
    LogError(fmt::format("{} reqeust fail. /n [responseCode:{}, result:{}, error:{}]", RequestURL(), response.status,
                         ToString(response.result), response.error));
    if (_retryTimes <= 0 || _currentRetryTimes < _retryTimes) {
        RoutoUtil::Instance().StartDelayed(_waitTime, [self = shared_from_this()] { self->Send(); });
    } else {
        LogError(RequestURL() + " 请求超出重试次数限制，请求失败");
        ClearRetry();
    }
}

}  // namespace OrloFramework::ZAL
