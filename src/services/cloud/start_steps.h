#pragma once

#include <functional>
#include <string_view>

// The steps that the two starters of the cloud platform, NimbuUtil and NimbuService, have in common.
namespace OrloFramework {

/// Where a starter writes its errors.
using ErrorLog = std::function<void(std::string_view)>;

/// Runs `start` on a later frame if the platform is available, and logs its status if not.
void CheckDependencies(ErrorLog logError, std::function<void()> start);

void StartCloudAnalytics();

/// Fetches the remote configuration and activates it. After a failure the defaults stay in force.
void FetchRemoteConfig(ErrorLog logError);

/// Authenticates the device with the user service, or renews the tokens that have grown old if it has a user id.
/// `startMessaging` runs once there is an access token, and `signIn` once there is a fresh custom token.
void AuthenticateDevice(int retryTimes, std::function<void()> startMessaging, std::function<void()> signIn);

}  // namespace OrloFramework
