/*
 * Answers the game's ad calls with house ads: a successful request makes a unit ready, and showing
 * it opens the ad and reports an invented revenue. Starting, loading and showing go through
 * Outages, which tells the callback whether the call works, so each of these has a failure branch.
 * Results reach the game as signals. A request succeeds only if LoadPlugins has named its unit and
 * the start has gone through by the time the answer comes.
 */
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ad.h"
#include "platform/sandbox/outages.h"

namespace platform {

using namespace engine;

namespace {

/// Fills every request with a house ad, and books a made-up revenue for it.
class SandboxNetwork final : public AdNetwork {
public:
    void Initialize(const Configuration&) override {
        Outages::Get().Answer(Call::AdStart, [this](bool works) {
            if (!works) return LogWarning("The ad network did not start");
            // Set before the signal, so a listener that asks IsInitialized gets true. After a
            // failed start no signal comes.
            started_ = true;
            initialized.Raise();
        });
    }

    bool IsInitialized() const override { return started_; }

    void LoadPlugins(Format format, const std::vector<std::string>& unitIds) override {
        for (const std::string& unitId : unitIds) plugins_.emplace(format, unitId);
    }

    void Request(Format format, const std::string& unitId) override {
        const Call call = format == Format::Banner         ? Call::LoadBanner
                          : format == Format::Interstitial ? Call::LoadInterstitial
                                                           : Call::LoadRewarded;
        Outages::Get().Answer(call, [=, this](bool works) {
            // Tested when the answer comes, not when the request is made. Banners have a signal of
            // their own, because EventsOf knows only the two full-screen formats.
            if (!works || !started_ || !plugins_.contains({format, unitId})) {
                (format == Format::Banner ? bannerFailed : EventsOf(format).failed).Raise(unitId, "NoFill");
                return;
            }
            ready_.emplace(format, unitId);
            if (format == Format::Banner) return CreateBanner(unitId);
            EventsOf(format).loaded.Raise(unitId);
        });
    }

    bool IsReady(Format format, const std::string& unitId) const override { return ready_.contains({format, unitId}); }

    void Show(Format format, const std::string& unitId) override {
        if (format == Format::Banner) return SetBannerShown(unitId, true);
        // The erase runs while the lambda is built, so the ad is used up even if the answer is a
        // failure, and a second Show without a new load ends in NotShown.
        Outages::Get().Answer(Call::ShowAd, [=, this, ready = ready_.erase({format, unitId}) > 0](bool works) {
            Events& events = EventsOf(format);
            // The order matters: the house ad opens only if the call works and the unit was ready.
            if (!works || !ready || !ShowHouseAd(AdFor(format, unitId))) {
                // The game hears of an interstitial that cannot be shown as of one that did not load.
                (format == Format::Interstitial ? events.failed : events.failedToPlay).Raise(unitId, "NotShown");
                return;
            }
            events.shown.Raise(unitId);
            BookImpression(unitId, format == Format::Interstitial ? "Fullscreen" : "Rewarded Video");
        });
    }

    void HideBanner(const std::string& unitId) override { SetBannerShown(unitId, false); }

    void DestroyBanner(const std::string& unitId) override {
        ready_.erase({Format::Banner, unitId});
        if (const Handle<Node> banner = banners_[unitId]) banner->Destroy();
    }

    /// There is only one house banner, so a refresh would bring the same again.
    void EnableBannerRefresh(const std::string&) override {}

private:
    static constexpr double kRevenuePerImpression = 0.004;

    // A banner would get the rewarded signals here, so callers sort banners out first.
    Events& EventsOf(Format format) { return format == Format::Interstitial ? interstitial : rewardedVideo; }

    HouseAd AdFor(Format format, const std::string& unitId) {
        const bool pays = format == Format::RewardedVideo;
        Events& events = EventsOf(format);
        // A finished rewarded video raises the reward before the close. The lambda may outlive
        // this call: it copies unitId, and events refers to a member of the network, not to a
        // local.
        const auto closed = [=, this, &events](bool finished) {
            if (finished && pays) rewardReceived.Raise(unitId);
            events.closed.Raise(unitId);
        };
        return {pays, [unitId, &events] { events.clicked.Raise(unitId); }, closed};
    }

    void CreateBanner(const std::string& unitId) {
        // A reference into the map, so that the assignment below stores the new node. The unit's
        // earlier banner is destroyed first, since its handle is about to be overwritten.
        Handle<Node>& banner = banners_[unitId];
        if (banner) banner->Destroy();
        banner = Instantiate("GUI/Sandbox/Banner", Scene::Root());
        Scene::KeepAcrossScenes(*banner);
        banner->Get<Button>().onClick.Add(*banner, [this, unitId] { bannerClicked.Raise(unitId); });
        bannerLoaded.Raise(unitId, banner->Size().y);
        // A banner's impression is booked once, on creation; showing or hiding it later books
        // nothing.
        BookImpression(unitId, "Banner");
    }

    void SetBannerShown(const std::string& unitId, bool shown) {
        // A unit without a banner gives an empty handle, and the call does nothing.
        if (const Handle<Node> banner = banners_[unitId]) banner->SetActive(shown);
    }

    void BookImpression(const std::string& unitId, std::string_view format) {
        // The ids are texts that count up from "1" across all formats.
        const nlohmann::json record{{"id", std::to_string(++impressions_)},
                                    {"adunit_id", unitId},
                                    {"adunit_format", format},
                                    {"currency", "USD"},
                                    {"publisher_revenue", kRevenuePerImpression},
                                    {"network_name", "house ads"},
                                    {"precision", "estimated"}};
        impressionTracked.Raise(unitId, record.dump());
    }

    bool started_ = false;
    int impressions_ = 0;
    std::set<std::pair<Format, std::string>> plugins_;
    std::set<std::pair<Format, std::string>> ready_;
    std::map<std::string, Handle<Node>> banners_;
};

}  // namespace

AdNetwork& AdNetwork::Get() {
    return Global<SandboxNetwork>();
}

}  // namespace platform
