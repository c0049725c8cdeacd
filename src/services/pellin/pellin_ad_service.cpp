/*
 * Starts the ad network for a set of ad units and turns its events into analytics, logs and
 * callbacks. StartService builds the units from the settings, subscribes once, then initialises
 * the network and passes it the ids of each format. Whoever shows an ad puts its category and
 * callbacks into interstitial or rewardedVideo beforehand; the listeners read them when an event
 * comes, whichever unit raised it. Impressions take a separate path, from their JSON text to the
 * stored revenue sum and the attribution service.
 */
#include "services/pellin/pellin_ad_service.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "engine/files/preferences.h"
#include "services/analytics/analytics.h"
#include "services/attribution/attrio_service.h"
#include "services/pellin/impression_object.h"
#include "services/service_record.h"

namespace OrloFramework::AD {

using platform::AdNetwork;
using Id = const std::string&;

namespace {

constexpr char kRevenueKey[] = "TchAD001RevValue";
constexpr float kRevenueWorthReporting = 0.01f;

// Ties a type to its name and, through a member pointer, to its unit in the settings, so that one
// loop can register them.
struct Configuration {
    EADType type;
    std::string_view name;
    PellinSetting::MediationUnit PellinSetting::*unit;
};

// A type without a row here gets no unit in StartService and an empty name from ToString. The rows
// need not follow the enum's order, since lookups go by type.
constexpr Configuration kConfigurations[] = {
    {EADType::GameAD, "GameAD", &PellinSetting::pellinUnit},
    {EADType::TestMEDRA, "TestMEDRA", &PellinSetting::testMEDRAUnit},
    {EADType::TestFyber, "TestFyber", &PellinSetting::testFyberUnit},
    {EADType::TestIronSource, "TestIronSource", &PellinSetting::testIronSourceUnit},
    {EADType::TestVesk, "TestVesk", &PellinSetting::testVeskUnit},
    {EADType::TestPangle, "TestPangle", &PellinSetting::testPangleUnit},
    {EADType::TestOgury, "TestOgury", &PellinSetting::testOguryUnit},
    {EADType::TestVerizon, "TestVerizon", &PellinSetting::testVerizonUnit},
    {EADType::TestVungle, "TestVungle", &PellinSetting::testVungleUnit},
    {EADType::TestADMob, "TestADMob", &PellinSetting::testAdMobUnit},
    {EADType::TestChartboost, "TestChartboost", &PellinSetting::testChartboostUnit},
    {EADType::TestVN, "TestVN", &PellinSetting::testVNUnit},
};

template <class Callback, class... Arguments>
void CallOnce(Callback& callback, const Arguments&... arguments) {
    // Clears the stored callback before running it: a repeated event finds nothing to run, and a
    // callback may store a successor without having it wiped afterwards.
    if (const Callback taken = std::exchange(callback, nullptr)) taken(arguments...);
}

}  // namespace

std::string_view ToString(EADType type) {
    const auto found = std::ranges::find(kConfigurations, type, &Configuration::type);
    return found == std::end(kConfigurations) ? "" : found->name;
}

void PellinADService::StartService(std::function<void()> onSdkInitialized) {
    // Once the network is initialised, the callback passed in is dropped without being run.
    if (IsPellinSDKInitFinish()) return;
    const PellinSetting& setting = OrloSettings::Instance().PellinSetting;
    const std::string& startId = setting.pellinUnit.GetRewardedVideoID();
    if (startId.empty()) return GameLogExtension::LogError(*this, "Pellin广告模块没有设置ID，无法进行初始化");

    for (const auto& [type, name, unit] : kConfigurations) {
        // GameAD is registered in any case, the test units only if initTestUnit is set. Starting
        // again before the network is initialised replaces the units in the map.
        if (type == EADType::GameAD || setting.initTestUnit) RegisterADUnitItemCallBack(type, setting.*unit);
    }
    // Stored before Initialize, so that it is in place when the network answers. A second start
    // overwrites the callback of the first.
    onSdkInitialized_ = std::move(onSdkInitialized);
    // A second start before the network has answered must not count every impression twice.
    if (!std::exchange(listening_, true)) Listen();
    AdNetwork::Get().Initialize({.adUnitId = startId});
    LoadPlugins(AdNetwork::Format::Banner, &ADUnit::BannerID);
    LoadPlugins(AdNetwork::Format::Interstitial, &ADUnit::InterstitialID);
    LoadPlugins(AdNetwork::Format::RewardedVideo, &ADUnit::RewardedVideoID);
}

bool PellinADService::IsPellinSDKInitFinish() const {
    return AdNetwork::Get().IsInitialized();
}

void PellinADService::RegisterADUnitItemCallBack(EADType adType, const PellinSetting::MediationUnit& unit) {
    PellinAdUnitItemMap[adType] =
        std::make_unique<ADUnit>(unit.GetBannerID(), unit.GetInterstitialID(), unit.GetRewardedVideoID());
}

void PellinADService::LoadPlugins(AdNetwork::Format format, const std::string ADUnit::*id) const {
    std::vector<std::string> ids;
    for (const auto& [type, unit] : PellinAdUnitItemMap) {
        // Units may share an id, and the network gets it once: ids A, B, A become A, B. The
        // expression reads as (*unit).*id.
        if (!std::ranges::count(ids, *unit.*id)) ids.push_back(*unit.*id);
    }
    AdNetwork::Get().LoadPlugins(format, ids);
}

void PellinADService::Listen() {
    AdNetwork& sdk = AdNetwork::Get();
    sdk.initialized.Add(*this, [this] { CallOnce(onSdkInitialized_); });
    sdk.impressionTracked.Add(*this, [this](Id, const std::string& text) { OnImpressionTracked(text); });
    sdk.bannerFailed.Add(*this, [this](Id id, const auto& error) { LogFailure(id, "OnBannerFailedEvent", error); });
    sdk.bannerClicked.Add(*this, Analytics::ADBadsClick);
    ListenToInterstitials();
    ListenToRewardedVideos();
}

void PellinADService::ListenToInterstitials() {
    AdNetwork::Events& ad = AdNetwork::Get().interstitial;
    ad.loaded.Add(*this, [this](Id) { adLoaded.Raise(); });
    ad.failed.Add(*this, [this](Id id, const std::string& error) {
        LogFailure(id, "OnInterstitialFailedEvent", error);
        Analytics::ADIadsFailed(id, error);
        // A failed load already reports to the caller here, whereas a rewarded video's failAction
        // waits for a failure to play.
        CallOnce(interstitial.failAction, EADError::FailError, error);
    });
    ad.shown.Add(*this, [this](Id id) { Analytics::ADIadsImp(interstitial.category, id); });
    ad.clicked.Add(*this, [this](Id id) { Analytics::ADIadsClick(interstitial.category, id); });
    ad.closed.Add(*this, [this](Id) { CallOnce(interstitial.dismissAction); });
}

void PellinADService::ListenToRewardedVideos() {
    AdNetwork::Events& ad = AdNetwork::Get().rewardedVideo;
    ad.loaded.Add(*this, [this](Id) { adLoaded.Raise(); });
    ad.failed.Add(*this, [this](Id id, const std::string& error) {
        LogFailure(id, "OnRewardedVideoFailedEvent", error);
        Analytics::ADRadsFailed(id, error);
    });
    ad.expired.Add(*this, [this](Id id) { GameLogExtension::LogError(*this, id + " OnRewardedVideoExpiredEvent"); });
    ad.shown.Add(*this, [this](Id id) { Analytics::ADRadsImp(rewardedVideo.category, id); });
    ad.clicked.Add(*this, [this](Id id) { Analytics::ADRadsClick(rewardedVideo.category, id); });
    ad.failedToPlay.Add(*this, [this](Id id, const std::string& error) {
        LogFailure(id, "OnRewardedVideoFailedToPlayEvent", error);
        CallOnce(rewardedVideo.failAction, EADError::FailError, error);
    });
    ad.closed.Add(*this, [this](Id) { CallOnce(rewardedVideo.dismissAction); });
    // The reward is an event of its own, so closing a video runs dismissAction but not
    // rewardAction.
    AdNetwork::Get().rewardReceived.Add(*this, [this](Id id) {
        Analytics::ADRadsRewarded(rewardedVideo.category, id);
        CallOnce(rewardedVideo.rewardAction);
    });
}

void PellinADService::LogFailure(Id adUnitId, std::string_view event, const std::string& error) const {
    GameLogExtension::LogError(*this, fmt::format("{} {}, error:{}", adUnitId, event, error));
}

void PellinADService::OnImpressionTracked(const std::string& text) {
    if (text.empty()) return;
    // With exceptions turned off, malformed JSON yields a discarded value. That is not an object,
    // so it ends in the same error branch as a field of the wrong type.
    const auto impression = ReadServiceRecord<ImpressionObject>(nlohmann::json::parse(text, nullptr, false));
    if (!impression) return GameLog::LogError("【ILRD】", "转换json数据出错");
    CalcTaichi001Value(static_cast<float>(impression->publisher_revenue));
    AttrioService::Instance().TrackAttrioRevenue(*impression);
}

float PellinADService::TchAD001RevValue() const {
    return engine::Preferences::GetFloat(kRevenueKey);
}

// Gathers small revenues until they reach 0.01. From a stored 0.004, a revenue of 0.003 stores
// 0.007; another 0.005 makes about 0.012, which is reported, and 0 is stored. The whole sum is
// reported, so nothing above the threshold is carried over.
void PellinADService::CalcTaichi001Value(float revenue) {
    float sum = TchAD001RevValue() + revenue;
    if (sum >= kRevenueWorthReporting) Analytics::TaichADRev001Value(std::exchange(sum, 0));
    engine::Preferences::SetFloat(kRevenueKey, sum);
}

}  // namespace OrloFramework::AD
