/*
 * Keeps one rewarded and one interstitial ad loaded, shows them on request and passes what happens
 * to analytics and to the caller's callbacks. Listeners are registered once at the start; a show
 * request stores its callbacks in members, which the listeners read when events arrive. A mask
 * page covers the game from the request until an event or an early refusal closes it. After an ad
 * is hidden or fails to display, the next is requested at once, while a failed load is tried again
 * after a growing pause.
 */
#include "services/ads/game_medra_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "core/managers.h"
#include "core/platform_util.h"
#include "core/util/routo_util.h"
#include "data/progress/game_play_manager.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "services/analytics/analytics.h"
#include "services/settings/orlo_settings.h"
#include "ui/page_mgr.h"
#include "ui/pages/mask_loading_view.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;
using OrloFramework::Analytics;
using platform::AdError;
using platform::AdFormat;
using platform::AdMediation;

namespace {

// Exponents of two, in seconds: interstitial pauses grow to 64 seconds, rewarded ones to 8.
constexpr int kInterstitialPauseExponent = 6;
constexpr int kRewardedPauseExponent = 3;
constexpr char kFailedToDisplay[] = "OnRewardedAdFailedToDisplayEvent";

const OrloFramework::MedraSetting& Ids() {
    return OrloFramework::OrloSettings::Instance().MedraSetting;
}

float RealTime() {
    return static_cast<float>(Time::UnscaledNow());
}

void CloseMask() {
    PageMgr::CloseAndDestroyPage<MaskLoadingView>(false);
}

/// Listens to an event that ends the wait behind the mask page, even if `handler` throws.
template <class... Arguments>
void HandleAndUnmask(const Object& owner, Signal<Arguments...>& event, auto handler) {
    event.Add(owner, handler);
    event.Add(owner, [](Arguments...) { CloseMask(); });
}

/// Calls a caller's callback, which may be empty, may replace itself, and must not keep the next ad from loading.
template <class... Arguments>
void Notify(std::function<void(Arguments...)> callback, std::type_identity_t<Arguments>... arguments) {
    // The argument types are deduced from the callback alone, so that a plain literal such as
    // kFailedToDisplay can convert to the type that the callback takes.
    if (callback) Guarded([&] { callback(arguments...); });
}

void ReportRewardedFailure(std::string_view event, const std::string& unit, const AdError& error) {
    OrloFramework::GameLog::LogError(
        fmt::format("{} AdLoadFailureInfo:{}, Message: {}", event, error.failureInfo, error.message));
    Analytics::ADRadsFailed(unit, error.code);
}

}  // namespace

GameMedraManager* GameMedraManager::Instance() {
    // Null until a manager has woken up.
    return Global<Handle<GameMedraManager>>().Get();
}

void GameMedraManager::Awake() {
    // The first manager to wake is kept; another does not replace it while the handle still leads
    // to it.
    if (!Instance()) Global<Handle<GameMedraManager>>() = this;
    InitMedra();
}

void GameMedraManager::InitMedra() {
    AdMediation& sdk = AdMediation::Get();
    // Listeners are added before Initialize is called, so that no answer can come before someone
    // hears it.
    sdk.initialized.Add(*this, [this](AdMediation::Consent consent) { OnMedraSdkInitializedCallBack(consent); });
    ListenToInterstitials();
    ListenToRewardedAds();
    // The service wants a user identifier, and is told nothing about the player.
    sdk.Initialize(Ids().sdkKey, Ids().adUnitId);
    Analytics::GameLoadingProcess("init_medra", 2);
}

void GameMedraManager::OnMedraSdkInitializedCallBack(AdMediation::Consent consent) {
    AdMediation& sdk = AdMediation::Get();
    // Where no consent rules apply, consent is set without asking. Where they do, the dialog
    // appears only if consent has not been given yet. Any other value changes nothing.
    if (consent == AdMediation::Consent::DoesNotApply) sdk.SetHasUserConsent(true);
    if (consent == AdMediation::Consent::Applies && !sdk.HasUserConsent()) sdk.ShowConsentDialog();
    if (PlatformUtil::IsDebug()) sdk.EnableVerboseLogging();
    // The first loads must start here, because both requests return without effect until the
    // service is initialized.
    RequestRewardedAD();
    RequestInterstitialAD();
}

bool GameMedraManager::IsInitialized() const {
    return AdMediation::Get().IsInitialized();
}

void GameMedraManager::Retry(int failures, int longestExponent, Step step) {
    // The pause doubles with each failure up to a limit. With a longest exponent of 3, failures 1,
    // 2, 3 and 4 wait 2, 4, 8 and 8 seconds. The limit also keeps the shift within the range of an
    // int.
    const auto seconds = static_cast<float>(1 << std::min(failures, longestExponent));
    VeskExtensions::StartDelayed(*this, seconds, [this, step] { (this->*step)(); });
}

bool GameMedraManager::IsRewardedADReady() const {
    return IsInitialized() && AdMediation::Get().IsReady(AdFormat::Rewarded, Ids().adUnitId);
}

void GameMedraManager::RequestRewardedAD() {
    if (!IsInitialized()) return;
    // Retries come through here as well, so the reported loading time covers the last attempt
    // only. Interstitials differ: see LoadInterstitial.
    _loadRewardStartTime = RealTime();
    Analytics::ADRadsLoad(Ids().adUnitId);
    AdMediation::Get().Load(AdFormat::Rewarded, Ids().adUnitId);
}

void GameMedraManager::ShowRewardedAD(std::string category, std::string name, Action rewardAction,
                                      FailAction failAction, Action dismissAction) {
    PageMgr::ShowPage<MaskLoadingView>();
    // Without a ready ad the player sees a tip, and the callbacks given here are neither stored
    // nor called. Those of the previous ad stay in place.
    if (!IsRewardedADReady()) {
        CloseMask();
        return TipMgr::GetInstance().ShowTips("Ads not ready");
    }
    // Stored before Show, because the listeners read these members as soon as the ad's events
    // arrive.
    _rewardCategory = std::move(category);
    _rewardName = std::move(name);
    _rewardAction = std::move(rewardAction);
    _failAction = std::move(failAction);
    _dismissAction = std::move(dismissAction);
    AdMediation::Get().Show(AdFormat::Rewarded, Ids().adUnitId);
}

void GameMedraManager::ListenToRewardedAds() {
    AdMediation::Events& ad = AdMediation::Get().rewarded;
    ad.loaded.Add(*this, [this](const std::string& unit) {
        Analytics::ADRadsLoaded(unit, RealTime() - _loadRewardStartTime);
        // The next failure after a successful load waits 2 seconds again.
        _rewardRetryAttempt = 0;
    });
    HandleAndUnmask(*this, ad.loadFailed, [this](const std::string& unit, const AdError& error) {
        ReportRewardedFailure("OnRewardedAdFailedEvent", unit, error);
        // Counted up before the call, so the first failure passes 1. The caller's fail action is
        // not run, as this load may have been made in the background.
        Retry(++_rewardRetryAttempt, kRewardedPauseExponent, &GameMedraManager::RequestRewardedAD);
    });
    HandleAndUnmask(*this, ad.displayFailed, [this](const std::string& unit, const AdError& error) {
        ReportRewardedFailure(kFailedToDisplay, unit, error);
        Notify(_failAction, kFailedToDisplay);
        // A display failure asks for a new ad at once; only failed loads pause.
        RequestRewardedAD();
    });
    HandleAndUnmask(*this, ad.displayed, [this](const auto&) { Analytics::ADRadsImp(_rewardCategory, _rewardName); });
    HandleAndUnmask(*this, ad.clicked, [this](const auto&) { Analytics::ADRadsClick(_rewardCategory, _rewardName); });
    HandleAndUnmask(*this, ad.hidden, [this](const auto&) {
        Analytics::ADRadsClose(_rewardCategory, _rewardName);
        // The caller hears of the closing before the next load starts.
        Notify(_dismissAction);
        RequestRewardedAD();
    });
    // The reward has a signal of its own, apart from closing: an ad that is closed without a
    // reward runs only the dismiss action. Closing does not clear the reward action, so a reward
    // that comes after it still finds the action.
    HandleAndUnmask(*this, AdMediation::Get().rewardReceived, [this](const auto&) { OnRewardReceived(); });
}

void GameMedraManager::OnRewardReceived() {
    Analytics::ADRadsRewarded(_rewardCategory, _rewardName);
    // The flag is kept with the player's progress, so the first reward is reported once rather
    // than once per run.
    if (!PlayMgr().GetPlayerFirstWatchAD()) {
        PlayMgr().SetPlayerFirstWatchAD();
        Analytics::ADRadsFirstRewarded(_rewardCategory, _rewardName);
    }
    Notify(_rewardAction);
}

void GameMedraManager::RequestInterstitialAD() {
    if (!IsInitialized()) return;
    _loadInterStartTime = RealTime();
    Analytics::ADIadsLoad(Ids().interUnitId);
    LoadInterstitial();
}

// Retries call this directly, past RequestInterstitialAD. The start time is thus kept, and the
// reported loading time includes earlier failures and the pauses between them.
void GameMedraManager::LoadInterstitial() {
    AdMediation::Get().Load(AdFormat::Interstitial, Ids().interUnitId);
}

void GameMedraManager::ShowInterstitialAD(std::string category, int interType, InterAction, InterAction failInterAction,
                                          InterAction clickInterAction, InterAction hideInterAction,
                                          InterAction loadFailInterAction) {
    PageMgr::ShowPage<MaskLoadingView>();
    // Analytics wants a category and a name; an interstitial gives the same text for both.
    _interCategory = _interName = std::move(category);
    _interType = interType;
    // These replace the previous ad's callbacks even if no ad is ready now.
    _failInterAction = std::move(failInterAction);
    _clickInterAction = std::move(clickInterAction);
    _hideInterAction = std::move(hideInterAction);
    _loadFailInterAction = std::move(loadFailInterAction);
    if (IsInitialized() && AdMediation::Get().IsReady(AdFormat::Interstitial, Ids().interUnitId)) {
        return AdMediation::Get().Show(AdFormat::Interstitial, Ids().interUnitId);
    }
    // An ad that is not ready is told to the caller as a failed load, and the mask is closed here
    // because no display event will follow.
    Notify(_loadFailInterAction, _interType);
    CloseMask();
}

void GameMedraManager::ClearInterCallBack() {
    // Later events still go to analytics and still load the next ad, but Notify skips the empty
    // callbacks.
    _failInterAction = _clickInterAction = _hideInterAction = _loadFailInterAction = nullptr;
}

void GameMedraManager::ListenToInterstitials() {
    AdMediation::Events& ad = AdMediation::Get().interstitial;
    ad.loaded.Add(*this, [this](const std::string& unit) {
        retryAttempt = 0;
        Analytics::ADIadsLoaded(unit, RealTime() - _loadInterStartTime);
    });
    HandleAndUnmask(*this, ad.loadFailed, [this](const std::string& unit, const AdError& error) {
        Analytics::ADIadsFailed(unit, error.code);
        Retry(++retryAttempt, kInterstitialPauseExponent, &GameMedraManager::LoadInterstitial);
        // Runs for failed background loads too, for as long as a callback is stored.
        // ClearInterCallBack ends that.
        Notify(_loadFailInterAction, _interType);
    });
    HandleAndUnmask(*this, ad.displayFailed, [this](const std::string& unit, const AdError& error) {
        Analytics::ADIadsFailed(unit, error.code);
        Notify(_failInterAction, _interType);
        RequestInterstitialAD();
    });
    HandleAndUnmask(*this, ad.displayed, [this](const auto&) { Analytics::ADIadsImp(_interCategory, _interName); });
    HandleAndUnmask(*this, ad.clicked, [this](const auto&) {
        Notify(_clickInterAction, _interType);
        Analytics::ADIadsClick(_interCategory, _interName);
    });
    HandleAndUnmask(*this, ad.hidden, [this](const auto&) {
        // The callback comes first and may start another request, in which case the category
        // reported next is already the new one.
        Notify(_hideInterAction, _interType);
        Analytics::ADIadsClose(_interCategory, _interName);
        RequestInterstitialAD();
    });
}
