#pragma once

#include <string>

#include "engine/core/handle.h"
#include "platform/ads/ad_network.h"

namespace OrloFramework::AD {

/// A banner, an interstitial and a rewarded video on the second ad network. It hears the events of every unit and acts
/// on those of its own ids: it asks again after a full-screen ad is used up, and ten seconds after a failure.
class ADUnit : public engine::Object {
public:
    ADUnit(std::string bannerID, std::string interstitialID, std::string rewardedVideoID);
    ADUnit(const ADUnit&) = delete;

    void RequestBanner() { Request(banner_); }
    /// Without a banner, this and HideBanner request one.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    bool IsInterstitialReady() const { return IsReady(interstitial_); }
    void RequestInterstitial() { Request(interstitial_); }
    void ShowInterstitial() const { Show(interstitial_); }
    /// Milliseconds since the request, in whole seconds.
    int GetInterstitialLoadTime() const { return LoadTime(interstitial_); }

    bool IsRewardedVideoReady() const { return IsReady(rewardedVideo_); }
    void RequestRewardedVideo() { Request(rewardedVideo_); }
    void ShowRewardVideo() const { Show(rewardedVideo_); }
    int GetRewardVideoLoadTime() const { return LoadTime(rewardedVideo_); }

    const std::string BannerID;
    const std::string InterstitialID;
    const std::string RewardedVideoID;

private:
    using Format = platform::AdNetwork::Format;

    /// The state of one format's requests.
    struct Slot {
        Format format;
        const std::string& id;
        bool isRequesting = false;
        bool isDelayed = false;
        int requestTime = 0;
    };

    static constexpr char LOG_TAG[] = "Pellin.ADUnit";
    static constexpr float _wait = 10;

    static bool IsReady(const Slot& slot);
    static void Show(const Slot& slot);
    static int LoadTime(const Slot& slot);

    void Request(Slot& slot);
    void RequestAgain(Slot& slot);
    void DelayRequest(Slot& slot);
    void ListenToBanner();
    void ListenToFullScreenAds(Slot& slot, platform::AdNetwork::Events& events);

    Slot banner_{Format::Banner, BannerID};
    Slot interstitial_{Format::Interstitial, InterstitialID};
    Slot rewardedVideo_{Format::RewardedVideo, RewardedVideoID};
    bool _hasCreateBanner = false;
};

}  // namespace OrloFramework::AD
