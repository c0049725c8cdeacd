#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace platform {

/// The second ad network. Its events come on later frames than the calls that cause them, and name the unit first.
class AdNetwork {
public:
    enum class Format { Banner, Interstitial, RewardedVideo };

    struct Configuration {
        std::string adUnitId;
        bool logging = false;
        bool locationAwareness = false;
        bool allowLegitimateInterest = false;
    };

    using UnitSignal = engine::Signal<const std::string&>;
    using TextSignal = engine::Signal<const std::string&, const std::string&>;

    /// What happens to the full-screen ads of one format.
    struct Events {
        UnitSignal loaded, expired, shown, clicked, closed;
        TextSignal failed, failedToPlay;
    };

    static AdNetwork& Get();
    virtual ~AdNetwork() = default;

    virtual void Initialize(const Configuration& configuration) = 0;
    virtual bool IsInitialized() const = 0;
    /// A unit serves ads only once its plug-in is loaded.
    virtual void LoadPlugins(Format format, const std::vector<std::string>& unitIds) = 0;

    /// A banner is 320 x 50 at the bottom centre, and shows as soon as it has loaded.
    virtual void Request(Format format, const std::string& unitId) = 0;
    virtual bool IsReady(Format format, const std::string& unitId) const = 0;
    virtual void Show(Format format, const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    virtual void EnableBannerRefresh(const std::string& unitId) = 0;

    engine::Signal<> initialized;
    /// With the impression's revenue record as JSON.
    TextSignal impressionTracked;
    /// With the banner's height.
    engine::Signal<const std::string&, float> bannerLoaded;
    TextSignal bannerFailed;
    UnitSignal bannerClicked;
    Events interstitial;
    Events rewardedVideo;
    UnitSignal rewardReceived;
};

}  // namespace platform
