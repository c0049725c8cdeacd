/*
 * Provides the start-up steps that NimbuUtil and NimbuService share, each taking its error log or
 * follow-up actions as callbacks. The work is mostly asynchronous, so the lambdas hold copies of
 * those callbacks. AuthenticateDevice decides whether sign-in can go ahead or must first wait for
 * the user service.
 */
#include "services/cloud/start_steps.h"

#include <fmt/format.h>

#include "core/util/time_util.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/remote_config.h"
#include "services/zal/requests.h"
#include "services/zal/zal_config.h"

namespace OrloFramework {

using namespace platform;
using namespace ZAL;

void CheckDependencies(ErrorLog logError, std::function<void()> start) {
    CloudApp::Get().CheckAndFixDependencies([=](DependencyStatus status) {
        if (status == DependencyStatus::Available) return start();
        logError(fmt::format("Could not resolve all Nimbu dependencies: {}", ToString(status)));
    });
}

void StartCloudAnalytics() {
    CloudAnalytics& analytics = CloudAnalytics::Get();
    analytics.EnableCollection();
    analytics.SetUserProperty(CloudAnalytics::kSignUpMethod, "Google");
    analytics.SetSessionTimeout(std::chrono::minutes(30));
}

void FetchRemoteConfig(ErrorLog logError) {
    RemoteConfig::Get().Fetch([logError](bool fetched) {
        if (!fetched) return logError("Fetch canceled or Fetch encountered an error");
        // A fetch that has finished may still not have succeeded, so the status is checked
        // separately before anything is activated.
        if (!RemoteConfig::Get().LastFetchSucceeded()) return logError("The last fetch status is not success");
        RemoteConfig::Get().Activate([logError](bool activated) {
            if (!activated) logError("Activate canceled or Activate encountered an error");
        });
    });
}

void AuthenticateDevice(int retryTimes, std::function<void()> startMessaging, std::function<void()> signIn) {
    if (ZALConfig::ZAL_UID().empty()) {
        // Without a uid, messaging and sign-in both wait until the user request has succeeded.
        const auto onUserAuthComplete = [=] {
            startMessaging();
            signIn();
        };
        return std::make_shared<AuthUserRequest>()
            ->SetRetryTimes(retryTimes)
            .SetSuccessCallBack(onUserAuthComplete)
            .Send();
    }

    startMessaging();
    const std::int64_t now = TimeUtil::GetCurrentTimeStamp();
    // This refresh has no callback and holds nothing up; sign-in depends only on the other token,
    // below.
    if (now - ZALConfig::ZAL_TOKEN_TIME() >= ZALConfig::TOKEN_VALID_TIME()) {
        std::make_shared<RefreshTokenRequest>()->SetRetryTimes(retryTimes).Send();
    }
    // The limit itself counts as expired: if it were 3600, an age of 3599 would sign in directly
    // and 3600 would request a new token first. Sign-in then follows only from the success
    // callback.
    if (now - ZALConfig::ZAL_NIMBU_TOKEN_TIME() < ZALConfig::NIMBU_TOKEN_VALID_TIME) return signIn();
    std::make_shared<RefreshNimbuTokenRequest>()->SetRetryTimes(retryTimes).SetSuccessCallBack(signIn).Send();
}

}  // namespace OrloFramework
