#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"

namespace OrloFramework {

/// The sign-in to the cloud platform with the user service's custom token. It tells nobody of the outcome; a subclass
/// may.
class FAuthServiceComp : public engine::Object {
public:
    void AuthUser();
    /// Tries again in ten seconds, unless a retry is waiting or running. So a missing token gets one retry, and a
    /// refusal, which comes frames later, gets one every time.
    void DelayAuthUser();
    static std::optional<std::string> CurrentUser();

protected:
    virtual void OnStillSignedIn(const std::string& /*userId*/) {}
    virtual void OnSignedIn() {}
    virtual void OnFailed() {}
    virtual void LogError(const std::string& message);

private:
    static constexpr float _wait = 10;

    void OnAnswer(const std::optional<std::string>& error);

    bool _isAuthUserDelayed = false;
};

}  // namespace OrloFramework
