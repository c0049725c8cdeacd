#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton/singleton.h"
#include "engine/core/signal.h"
#include "services/pellin/ad_unit.h"
#include "services/settings/orlo_settings.h"

namespace OrloFramework::AD {

/// The game's own units, and those for testing each network.
enum class EADType {
    GameAD = 0,
    TestADMob = 1,
    TestMEDRA = 2,
    TestVN = 3,
    TestFyber = 4,
    TestIronSource = 5,
    TestVesk = 6,
    TestChartboost = 7,
    TestPangle = 8,
    TestVerizon = 9,
    TestOgury = 10,
    TestVungle = 11
};
std::string_view ToString(EADType type);

enum class EADError { SdkNotInitialized = 0, ADNotReady = 1, FailError = 2 };

/// The second ad layer, which the game does not start: its units, their analytics, and the revenue of each impression.
class PellinADService : public Singleton<PellinADService>, public engine::Object {
public:
    /// What the one who shows a unit's ad wants to hear of it. Each callback runs once at most.
    struct Showing {
        std::string category;
        std::function<void()> rewardAction;
        std::function<void()> dismissAction;
        std::function<void(EADError, const std::string&)> failAction;
    };

    /// Does nothing once the network has started, and logs an error if the game's rewarded unit has no id.
    void StartService(std::function<void()> onSdkInitialized = {});
    bool IsPellinSDKInitFinish() const;
    /// The revenue gathered since the last revenue event.
    float TchAD001RevValue() const;

    /// Empty until StartService.
    std::map<EADType, std::unique_ptr<ADUnit>> PellinAdUnitItemMap;
    Showing interstitial;
    Showing rewardedVideo;
    /// An interstitial or a rewarded video has loaded.
    engine::Signal<> adLoaded;

private:
    void RegisterADUnitItemCallBack(EADType adType, const PellinSetting::MediationUnit& unit);
    void LoadPlugins(platform::AdNetwork::Format format, const std::string ADUnit::*id) const;
    void Listen();
    void ListenToInterstitials();
    void ListenToRewardedVideos();
    void OnImpressionTracked(const std::string& text);
    void CalcTaichi001Value(float revenue);
    void LogFailure(const std::string& adUnitId, std::string_view event, const std::string& error) const;

    std::function<void()> onSdkInitialized_;
    bool listening_ = false;
};

}  // namespace OrloFramework::AD
