#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded };

struct AdError {
    std::string code;
    std::string failureInfo;
    std::string message;
};

/// The ad-mediation service. Its events come on later frames than the calls that cause them.
class AdMediation {
public:
    enum class Consent { Unknown = 0, Applies = 1, DoesNotApply = 2 };

    /// What happens to the ads of one format. Each event names the unit.
    struct Events {
        engine::Signal<const std::string&> loaded, displayed, clicked, hidden;
        engine::Signal<const std::string&, const AdError&> loadFailed, displayFailed;
    };

    static AdMediation& Get();
    virtual ~AdMediation() = default;

    virtual void Initialize(std::string_view sdkKey, std::string_view userId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableVerboseLogging() = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void ShowConsentDialog() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// Uses the loaded ad up.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// Says whether the law asks this user for consent.
    engine::Signal<Consent> initialized;
    Events interstitial;
    Events rewarded;
    engine::Signal<const std::string&> rewardReceived;
};

}  // namespace platform
