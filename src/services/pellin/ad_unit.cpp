/*
 * Keeps ads requested by reacting to the ad network's events. A request sets the slot's
 * isRequesting, which blocks further ones; for full-screen ads it stays set after loading, until
 * expiry, a failed play, closing or the delayed retry clears it through RequestAgain. The banner
 * differs: loading clears the flag and sets _hasCreateBanner, which decides whether showing and
 * hiding act on a banner or request one.
 */
#include "services/pellin/ad_unit.h"

#include <utility>

#include "core/log/game_log.h"
#include "core/util/routo_util.h"
#include "core/util/time_util.h"
#include "services/analytics/analytics.h"

namespace OrloFramework::AD {

using platform::AdNetwork;

namespace {

/// A listener that acts only on the events of one id.
auto ForId(const std::string& id, std::function<void()> action) {
    // Copies the id and the action, as the listener outlives this call. The generic tail lets it
    // serve events with and without an error text.
    return [id, action](const std::string& adUnitId, const auto&...) {
        if (adUnitId == id) action();
    };
}

}  // namespace

ADUnit::ADUnit(std::string bannerID, std::string interstitialID, std::string rewardedVideoID)
    : BannerID(std::move(bannerID)),
      InterstitialID(std::move(interstitialID)),
      RewardedVideoID(std::move(rewardedVideoID)) {
    ListenToBanner();
    ListenToFullScreenAds(interstitial_, AdNetwork::Get().interstitial);
    ListenToFullScreenAds(rewardedVideo_, AdNetwork::Get().rewardedVideo);
}

void ADUnit::ListenToBanner() {
    const auto onLoaded = [this] {
        _hasCreateBanner = true;
        banner_.isRequesting = false;
        AdNetwork::Get().EnableBannerRefresh(BannerID);
    };
    const auto onFailed = [this] {
        // Once a banner exists, a failure starts no new request; refreshing was enabled when it
        // loaded.
        if (!_hasCreateBanner) DelayRequest(banner_);
    };
    AdNetwork::Get().bannerLoaded.Add(*this, ForId(BannerID, onLoaded));
    AdNetwork::Get().bannerFailed.Add(*this, ForId(BannerID, onFailed));
}

void ADUnit::ListenToFullScreenAds(Slot& slot, AdNetwork::Events& events) {
    const auto report = slot.format == Format::Interstitial ? Analytics::ADIadsLoaded : Analytics::ADRadsLoaded;
    const auto requestAgain = ForId(slot.id, [this, &slot] { RequestAgain(slot); });
    events.loaded.Add(*this, ForId(slot.id, [&slot, report] { report(slot.id, static_cast<float>(LoadTime(slot))); }));
    events.failed.Add(*this, ForId(slot.id, [this, &slot] { DelayRequest(slot); }));
    events.expired.Add(*this, requestAgain);
    events.failedToPlay.Add(*this, requestAgain);
    events.closed.Add(*this, requestAgain);
}

void ADUnit::Request(Slot& slot) {
    if (slot.id.empty()) return GameLog::LogError(LOG_TAG, slot.id + " 为空");
    if (slot.isRequesting || (slot.format != Format::Banner && IsReady(slot))) return;
    // The state is set before the network is called, so an event raised during that call finds the
    // slot marked and its start time known.
    slot.isRequesting = true;
    slot.requestTime = TimeUtil::GetCurrentTimeStamp();
    switch (slot.format) {
        case Format::Banner: _hasCreateBanner = false; break;
        case Format::Interstitial: Analytics::ADIadsLoad(slot.id); break;
        case Format::RewardedVideo: Analytics::ADRadsLoad(slot.id); break;
    }
    AdNetwork::Get().Request(slot.format, slot.id);
}

void ADUnit::RequestAgain(Slot& slot) {
    // This must come first, or Request would return at once.
    slot.isRequesting = false;
    Request(slot);
}

void ADUnit::DelayRequest(Slot& slot) {
    // Several failures within the wait lead to one retry: the first sets isDelayed and starts the
    // timer, and the others return here.
    if (std::exchange(slot.isDelayed, true)) return;
    VeskExtensions::StartDelayed(*this, _wait, [this, &slot] {
        RequestAgain(slot);
        slot.isDelayed = false;
    });
}

void ADUnit::ShowBanner() {
    _hasCreateBanner ? Show(banner_) : RequestBanner();
}

void ADUnit::HideBanner() {
    _hasCreateBanner ? AdNetwork::Get().HideBanner(BannerID) : RequestBanner();
}

void ADUnit::DestroyBanner() {
    if (!_hasCreateBanner) return;
    AdNetwork::Get().DestroyBanner(BannerID);
    _hasCreateBanner = banner_.isRequesting = false;
}

bool ADUnit::IsReady(const Slot& slot) {
    return AdNetwork::Get().IsReady(slot.format, slot.id);
}

void ADUnit::Show(const Slot& slot) {
    AdNetwork::Get().Show(slot.format, slot.id);
}

int ADUnit::LoadTime(const Slot& slot) {
    // Time stamps of 100 and 103 give 3000. The 64-bit operand widens the subtraction and the
    // product before the cast.
    return static_cast<int>((std::int64_t{TimeUtil::GetCurrentTimeStamp()} - slot.requestTime) * 1000);
}

}  // namespace OrloFramework::AD
