#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "platform/ads/ad_mediation.h"

/// The live ads. It keeps one rewarded video and one interstitial loaded, and shows them behind the mask page.
/// Adding it to a node starts the ad service. The callbacks may run after the page that gave them is gone.
class GameMedraManager : public engine::Component {
public:
    using Action = std::function<void()>;
    using FailAction = std::function<void(const std::string& reason)>;
    /// Gets the `interType` that came with it.
    using InterAction = std::function<void(int interType)>;

    /// Null until the first one has been added, at the end of loading.
    static GameMedraManager* Instance();

    bool IsInitialized() const;
    bool IsRewardedADReady() const;
    /// Without a ready ad it shows a toast and calls nothing.
    void ShowRewardedAD(std::string category, std::string name, Action rewardAction, FailAction failAction = {},
                        Action dismissAction = {});
    /// Without a ready ad it calls `loadFailInterAction`. The callbacks stay until ClearInterCallBack;
    /// no event calls `interAction`.
    void ShowInterstitialAD(std::string category, int interType, InterAction interAction = {},
                            InterAction failInterAction = {}, InterAction clickInterAction = {},
                            InterAction hideInterAction = {}, InterAction loadFailInterAction = {});
    void ClearInterCallBack();

private:
    using Step = void (GameMedraManager::*)();

    void Awake() override;
    void InitMedra();
    void ListenToInterstitials();
    void ListenToRewardedAds();
    void OnMedraSdkInitializedCallBack(platform::AdMediation::Consent consent);
    void OnRewardReceived();
    void RequestRewardedAD();
    void RequestInterstitialAD();
    void LoadInterstitial();
    /// Runs `step` after a pause that doubles with each failure, up to 2 ^ `longestExponent` seconds.
    void Retry(int failures, int longestExponent, Step step);

    int retryAttempt = 0;
    std::string _interCategory;
    std::string _interName;
    float _loadInterStartTime = 0;
    InterAction _failInterAction, _clickInterAction, _hideInterAction, _loadFailInterAction;
    int _interType = 0;

    std::string _rewardCategory;
    std::string _rewardName;
    int _rewardRetryAttempt = 0;
    float _loadRewardStartTime = 0;
    Action _rewardAction;
    FailAction _failAction;
    Action _dismissAction;
};
