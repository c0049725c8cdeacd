/*
 * Signs the user in to the cloud platform and schedules another attempt after a failure. AuthUser
 * settles at once if a user is still signed in or the token is missing; otherwise the result
 * arrives later in OnAnswer. The virtual hooks let a subclass follow each outcome.
 */
#include "services/cloud/f_auth_service_comp.h"

#include <utility>

#include "core/log/game_log.h"
#include "core/util/routo_util.h"
#include "engine/core/log.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/cloud_app.h"
#include "services/analytics/analytics.h"
#include "services/zal/zal_config.h"

namespace OrloFramework {

void FAuthServiceComp::AuthUser() {
    if (const auto user = CurrentUser()) return OnStillSignedIn(*user);
    const std::string token = ZAL::ZALConfig::ZAL_NIMBU_TOKEN();
    if (token.empty()) {
        OnFailed();
        return DelayAuthUser();
    }
    platform::CloudAuth::Get().SignInWithCustomToken(
        token, engine::WhileAlive(*this, [this](const std::optional<std::string>& error) { OnAnswer(error); }));
}

void FAuthServiceComp::OnAnswer(const std::optional<std::string>& error) {
    if (error) {
        OnFailed();
        LogError("The custom-token sign-in encountered an error: " + *error);
        DelayAuthUser();
    } else if (const auto user = CurrentUser()) {
        // Crash reports and analytics get the id before the hook runs, so whatever OnSignedIn sets
        // off is already tied to the user.
        platform::CloudApp::Get().SetCrashUserId(*user);
        Analytics::SetUserIDProperty(*user);
        OnSignedIn();
    }
}

void FAuthServiceComp::DelayAuthUser() {
    if (std::exchange(_isAuthUserDelayed, true)) return;
    VeskExtensions::StartDelayed(*this, _wait, [this] {
        engine::Guarded([this] { AuthUser(); });
        // Lowered only after the attempt, so a DelayAuthUser called from inside AuthUser still
        // finds it set and returns.
        _isAuthUserDelayed = false;
    });
}

std::optional<std::string> FAuthServiceComp::CurrentUser() {
    return platform::CloudAuth::Get().CurrentUser();
}

void FAuthServiceComp::LogError(const std::string& message) {
    GameLogExtension::LogError(*this, message);
}

}  // namespace OrloFramework
