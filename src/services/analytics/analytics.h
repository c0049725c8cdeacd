#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/attribution/attribution.h"
#include "platform/events.h"

struct GameAnalyticsData;

namespace OrloFramework {

/// The one door to analytics. An event fans out to the cloud, social and attribution services; nothing is sent before
/// InitAnalytics, and no call reports a failure. A button or kind that an operation does not know gives an event
/// without a name.
class Analytics {
public:
    using Text = std::string_view;

    /// Which services hear of an event.
    struct EventSetting {
        bool EnableNimbuAnalytics = false;
        bool EnableVonnAnalytics = false;
        bool EnableAttrioAnalytics = false;
    };

    Analytics() = delete;

    static void InitAnalytics();
    static bool IsEnable();
    /// Without a setting, the switches of the settings asset hold.
    static void LogEvent(Text eventName, const platform::EventParameters& extras = {},
                         std::optional<EventSetting> eventSetting = {});
    static void SetCurrentScreen(Text screenName, Text className);
    /// Reaches the cloud service even before InitAnalytics. The names are in user_properties.h.
    static void SetUserProperty(Text propertyName, Text propertyValue);
    static void SetUserIDProperty(Text userID);

    // Attribution counts only the events that have a token in the settings.
    static void InitAttrioEventTokenDict();
    static std::optional<std::string> GetAttrioEventToken(Text eventName);
    static std::optional<platform::AttributionEvent> CreateAttrioEvent(Text eventName);
    static platform::AttributionEvent& AddEventParameter(platform::AttributionEvent& event, Text key, Text value);

    // Levels.
    static void GameLevelStart(const GameAnalyticsData& data);
    static void GameLevelEnd(const GameAnalyticsData& data);
    static void GameLevelEndDe(const GameAnalyticsData& data);
    static void GameLevelTargetEndAnalytics(int levelId);
    static void GameOverAnalytics(int levelId);
    /// `kind`: "wild", "failBack" or "addFive". `linkStep`: the stage's name.
    static void GameWildStatusAnalytics(Text kind, int linkCount, Text linkStep, int levelId);
    /// `kind`: "sucess" or "fail".
    static void GameLinkTaskStatus(Text kind, int linkCount, Text linkStep, int levelId);
    /// `kind`: "start" or "end".
    static void GameRedRainStatus(Text kind, int cardNum);
    static void GameCardClickLevelOne(int num);

    // Buttons.
    /// "levelBtn", "playBtn", "fiveBtn", "failBackBtn", "wildBtn", "nextBtn", "replayBtn", "closeBtn" or
    /// "resultCloseBtn".
    static void GameCommonClickAnalytics(Text button, Text levelId);
    /// "nextBtn", "replayBtn" or "closeBtn".
    static void GameFailResultClickAnalytics(Text button, Text levelId);
    /// "settingBtn", "coinBtn", "headBtn", "vonnBtn", "mapBtn", "taskBtn", "luckWheelBtn", "signBtn", "dailyTaskBtn",
    /// "piggyBtn", "piggyHelpBtn" or "starRewardBtn".
    static void GameMainClickAnalytics(Text button);
    /// "quitBtn" or "playBtn".
    static void GameQuitAnalytics(Text button, int levelId);
    static void GameIsLandClickAnalytics(Text itemCategory);
    static void GameSettingSoundAnalytics(Text itemCategory);
    static void GameSettingMusicAnalytics(Text itemCategory);
    static void GameSettingQuitAnalytics();
    /// `kind`: "claim", "watch", "watchbox" or "quest".
    static void GameWatchAD(Text kind, Text typeInfo);
    /// "1" for a free spin, "2" for a paid one.
    static void GameRollSpinClick(Text type);
    static void GameTaskCollectClick(Text type);

    // Progress.
    static void GameBoxNumAnalytics(int mapId, int boxId, int bombPos);
    /// `kind`: "earn" or "spend".
    static void GameVirtualCurrency(Text kind, Text source, int value, Text sku);
    static void GameGuideAnalytics(int guideStep, bool isBegin);

    // The app's life.
    static void GameAppStart(Text itemCategory);
    static void GameScreenSize(bool adapt);
    static void GameLoadingStart(Text itemCategory);
    static void GameLoadingProcess(Text loading, int process);
    static void GameLoadingEnd(Text itemCategory);
    static void GameEnterBackGround(bool isBack, int time);

    // Interstitial, rewarded and banner ads.
    static void ADIadsLoad(Text adUnitId);
    static void ADIadsLoaded(Text adUnitId, float time);
    static void ADIadsFailed(Text adUnitId, Text errorCode);
    static void ADIadsImp(Text adCategory, Text adName);
    static void ADIadsClick(Text adCategory, Text adName);
    static void ADIadsClose(Text adCategory, Text adName);
    static void ADRadsLoad(Text adUnitId);
    static void ADRadsLoaded(Text adUnitId, float time);
    static void ADRadsFailed(Text adUnitId, Text errorCode);
    static void ADRadsImp(Text adCategory, Text adName);
    static void ADRadsRewarded(Text adCategory, Text adName);
    static void ADRadsClick(Text adCategory, Text adName);
    static void ADRadsClose(Text adCategory, Text adName);
    static void ADRadsFirstRewarded(Text adCategory, Text adName);
    static void ADBadsClick(Text adUnitId);
    /// Also reports a purchase to the social service, whatever the switches say.
    static void TaichADRev001Value(double value);

    // Purchases.
    static void FirstIAP(Text itemName, double value, Text currency);
    static void IAPImp(Text itemCategory, Text productID);
    static void IAPClose(Text itemCategory);
    static void IAPClick(Text itemCategory, Text productID);
    static void IAPRetTrue(Text itemCategory, Text productID);
    static void IAPRetFalse(Text itemCategory, Text productID);
};

}  // namespace OrloFramework
