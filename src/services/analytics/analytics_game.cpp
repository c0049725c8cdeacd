// The events of play.

#include <fmt/format.h>

#include "cardplay/model/game_card_manager.h"
#include "core/game_heldra_define.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/core/strings.h"
#include "services/analytics/analytics.h"
#include "services/analytics/event_names.h"
#include "services/analytics/event_text.h"
#include "services/analytics/game_analytics_data.h"

namespace OrloFramework {

using namespace EventNames;
using platform::CloudAnalytics;

namespace {

using Text = Analytics::Text;

// Shared by the level events, so that a level is found under one key in all of them.
constexpr char kLevelId[] = "level_id";

/// The event that a caller's key stands for; empty for a key that is not listed.
Text EventFor(Text key, std::initializer_list<std::pair<Text, Text>> events) {
    // Compares the key with the first half of each pair, exactly and with case. The result views
    // the characters of the matching entry, not the list, so the entries must refer to strings
    // that outlive the call.
    const auto found = std::ranges::find(events, key, &std::pair<Text, Text>::first);
    return found == events.end() ? "" : found->second;
}

// Puts the number into the event's name: a pattern "step_{0}" with 3 gives "step_3". An empty
// pattern stays empty, so an unknown kind is not hidden by the number.
std::string Numbered(Text pattern, int number) {
    return engine::ReplaceAll(std::string(pattern), "{0}", std::to_string(number));
}

// Read from the card manager at the moment of the call, so an event sent after another level has
// started carries the new level's kind.
std::string CurrentType() {
    return LevelTypeName(CardMgr().CurLevelType);
}

/// A level under the kind of the one that was started last: "main_boss-12".
EventParameter CurrentLevel(const auto& levelId, const char* key = kLevelId) {
    return Param(key, fmt::format("{}-{}", CurrentType(), levelId));
}

// Joins stage and count into one category: "deal" with 3 gives "deal-3".
EventParameter LinkCategory(Text linkStep, int linkCount) {
    return Category(fmt::format("{}-{}", linkStep, linkCount));
}

}  // namespace

void Analytics::GameLevelStart(const GameAnalyticsData& data) {
    // The kind comes from the data passed in, not from the card manager as in CurrentLevel, so
    // this event does not depend on when the manager is updated.
    const std::string type = LevelTypeName(data.LevelType);
    LogEvent(EventLevelStart,
             {Category(type), {kLevelId, data.LevelStr()}, {"level_name", type}, {"level", data.LevelId}});
}

void Analytics::GameLevelEnd(const GameAnalyticsData& data) {
    const std::string type = LevelTypeName(data.LevelType);
    // The level goes out twice: as the text of LevelStr() under "level_id" and as the plain
    // LevelId under "level".
    LogEvent(EventLevelEnd, {Category(type),
                             {"level_name", type},
                             {kLevelId, data.LevelStr()},
                             {"level", data.LevelId},
                             {"success", data.Result},
                             {"result", data.ResultSource},
                             Param("level_coin", data.LevelCoin),
                             Param("first_end", data.FirstEnd),
                             Param(ParamDuration, data.GameTime())});
}

void Analytics::GameLevelEndDe(const GameAnalyticsData& data) {
    // The reads below use at(), which throws for a missing key. The map must therefore hold the
    // keys 1 to 5, with a zero for a hand that was not played.
    const std::map<int, int>& hands = data.GetCardTypeNum();
    LogEvent(
        EventLevelEndDe,
        {Category(LevelTypeName(data.LevelType)), Param(kLevelId, data.LevelStr()), Param("result", data.ResultSource),
         Param("star", data.Star), Param("wild", data.WildNum), Param("undo", data.FailBackNum),
         Param("fivecard", data.AddFiveNum), Param("miss", data.Pass), Param("breakpoint", data.BreakPoint),
         Param("huangjia", hands.at(1)), Param("tonghua", hands.at(2)), Param("shunzi", hands.at(3)),
         Param("hulu", hands.at(4)), Param("lianpai", hands.at(5)), Param(EventResultHandCardCount, data.HandCount),
         Param(EventResultScore, data.ResultScore), Param(EventResultScoreDes, data.ResultScoreDes)});
}

void Analytics::GameLevelTargetEndAnalytics(int levelId) {
    // The id is part of the event's name as well as a parameter, so level 12 has a name of its
    // own, ending in "12". Attribution looks tokens up by the full name and needs a row for each
    // level it is to count.
    LogEvent(EventLevelIdSucessEnd + std::to_string(levelId), {CurrentLevel(levelId)});
}

void Analytics::GameOverAnalytics(int levelId) {
    // Sends the bare id, 12 rather than "main_boss-12", so it does not match the level ids made by
    // CurrentLevel.
    LogEvent(EventGameOverClick, {Param(kLevelId, levelId)});
}

void Analytics::GameWildStatusAnalytics(Text kind, int linkCount, Text linkStep, int levelId) {
    // The three kinds differ only in the event's name; the parameters are the same for all of
    // them.
    const Text event =
        EventFor(kind, {{"wild", EventWildStatus}, {"failBack", EventFailBackStatus}, {"addFive", EventAddFiceStatus}});
    LogEvent(event, {LinkCategory(linkStep, linkCount), CurrentLevel(levelId)});
}

void Analytics::GameLinkTaskStatus(Text kind, int linkCount, Text linkStep, int levelId) {
    const Text pattern = EventFor(kind, {{"sucess", EventTaskNumSucess}, {"fail", EventTaskNumFail}});
    // The count appears twice, in the name through the pattern and in the category. With linkCount
    // 5, "{0}" becomes "5" and the category ends in "-5".
    LogEvent(Numbered(pattern, linkCount), {LinkCategory(linkStep, linkCount), CurrentLevel(levelId)});
}

void Analytics::GameRedRainStatus(Text kind, int cardNum) {
    // The card count travels as the category, at the start and at the end alike.
    LogEvent(EventFor(kind, {{"start", EventRedRainStart}, {"end", EventRedRainEnd}}), {Category(cardNum)});
}

void Analytics::GameCardClickLevelOne(int num) {
    // The number is carried by the name alone; the event has no parameters.
    LogEvent(Numbered(EventCardClickLevelOne, num));
}

void Analytics::GameCommonClickAnalytics(Text button, Text levelId) {
    const Text event = EventFor(button, {{"levelBtn", EventLevelClick},
                                         {"playBtn", EventPlayClick},
                                         {"fiveBtn", EventAddFiveClick},
                                         {"failBackBtn", EventFailBackClick},
                                         {"wildBtn", EventWildClick},
                                         {"nextBtn", EventNextClick},
                                         {"replayBtn", EventReplayClick},
                                         {"closeBtn", EventCloseStartClick},
                                         {"resultCloseBtn", EventCloseResultClick}});
    // The category is the kind's number here, while the other click events send its name. The
    // level goes out under both the item id and "level_id", with the same text.
    LogEvent(event, {Category(static_cast<int>(CardMgr().CurLevelType)), CurrentLevel(levelId, CloudAnalytics::kItemId),
                     CurrentLevel(levelId)});
}

void Analytics::GameFailResultClickAnalytics(Text button, Text levelId) {
    const Text event = EventFor(
        button,
        {{"nextBtn", EventOhNoNextClick}, {"replayBtn", EventOhNoReplayClick}, {"closeBtn", EventOhNoCloseStartClick}});
    // Shares three button keys with GameCommonClickAnalytics but maps them to other events, so the
    // caller chooses the screen by choosing the method.
    LogEvent(event, {Category(CurrentType()), CurrentLevel(levelId)});
}

void Analytics::GameMainClickAnalytics(Text button) {
    LogEvent(EventFor(button, {{"settingBtn", EventMainSettingClick},
                               {"coinBtn", EventMainCoinClick},
                               {"headBtn", EventMainHeadClick},
                               {"vonnBtn", EventMainVNClick},
                               {"mapBtn", EventMainMapClick},
                               {"taskBtn", EventMainTaskClick},
                               {"luckWheelBtn", EventMainLuckWheelClick},
                               {"signBtn", EventMainSignClick},
                               {"dailyTaskBtn", EventMainDailyTaskClick},
                               {"piggyBtn", EventMainPiggyClick},
                               {"piggyHelpBtn", EventMainPiggyHelpClick},
                               {"starRewardBtn", EventMainStarRewardClick}}));
}

void Analytics::GameQuitAnalytics(Text button, int levelId) {
    // "playBtn" stands for a different event here than in GameCommonClickAnalytics; each method
    // has its own table.
    LogEvent(EventFor(button, {{"quitBtn", EventQuitQuitClick}, {"playBtn", EventQuitPlayClick}}),
             {Category(CurrentType()), CurrentLevel(levelId)});
}

void Analytics::GameIsLandClickAnalytics(Text itemCategory) {
    LogEvent(EventIslandClick, {Category(itemCategory)});
}

void Analytics::GameSettingSoundAnalytics(Text itemCategory) {
    LogEvent(EventSoundClick, {Category(itemCategory)});
}

void Analytics::GameSettingMusicAnalytics(Text itemCategory) {
    LogEvent(EventMusicClick, {Category(itemCategory)});
}

void Analytics::GameSettingQuitAnalytics() {
    LogEvent(EventSettingExitClick);
}

void Analytics::GameWatchAD(Text kind, Text typeInfo) {
    const Text event = EventFor(kind, {{"claim", EventClaimClick},
                                       {"watch", EventWatchClick},
                                       {"watchbox", EventWatchBoxClick},
                                       {"quest", EventQuestClick}});
    // The key picks the event and typeInfo is passed on unchecked under "type".
    LogEvent(event, {Param("type", typeInfo)});
}

void Analytics::GameRollSpinClick(Text type) {
    LogEvent(EventRollSpinClick, {Param("type", type)});
}

void Analytics::GameTaskCollectClick(Text type) {
    LogEvent(EventTaskCollectClick, {Param("type", type)});
}

void Analytics::GameBoxNumAnalytics(int mapId, int boxId, int bombPos) {
    // The bomb's position ends the event's name, while map and box form the item id: map 2, box 3
    // gives "2_box_3".
    LogEvent(EventAppearBoxBomb + std::to_string(bombPos),
             {{CloudAnalytics::kItemId, fmt::format("{}_box_{}", mapId, boxId)}});
}

void Analytics::GameVirtualCurrency(Text kind, Text source, int value, Text sku) {
    const Text event = EventFor(kind, {{"earn", CloudAnalytics::kEventEarnVirtualCurrency},
                                       {"spend", CloudAnalytics::kEventSpendVirtualCurrency}});
    LogEvent(event, {Category(source),
                     {"balance", PlayMgr().GetPlayerGoldNum()},
                     {"virtual_currency_name", "coin"},
                     Param("value", value),
                     Param("sku", sku)});
}

void Analytics::GameGuideAnalytics(int guideStep, bool isBegin) {
    constexpr Text kSteps[] = {EventGuideOne, EventGuideTwo,   EventGuideThree, EventGuideFour, EventGuideFive,
                               EventGuideSix, EventGuideSeven, EventGuideEight, EventGuideNine};
    // Steps count from 1 and the array from 0, so step 3 reads kSteps[2]. The range check keeps 0,
    // negative numbers and steps above 9 from reading outside the array; they get an empty
    // pattern.
    const Text pattern = guideStep >= 1 && guideStep <= std::ssize(kSteps) ? kSteps[guideStep - 1] : "";
    // The parameter's key, not its value, tells begin from complete; the value is the step. Both
    // phases of a step share one event name.
    LogEvent(Numbered(pattern, guideStep),
             {{isBegin ? CloudAnalytics::kEventTutorialBegin : CloudAnalytics::kEventTutorialComplete, guideStep}});
}

void Analytics::GameAppStart(Text itemCategory) {
    // InitAnalytics must have run before this, or LogEvent drops the event and the app start is
    // not counted.
    LogEvent(CloudAnalytics::kEventAppOpen, {Category(itemCategory)});
}

void Analytics::GameScreenSize(bool adapt) {
    using Framework::GameHeldraDefine;
    // Width comes first: a screen of 1080 by 1920 gives "1080_1920". The Text cast gives both
    // branches one type.
    LogEvent(adapt ? Text(EventScreenAdapt) : EventScreenNoAdapt,
             {Category(fmt::format("{}_{}", GameHeldraDefine::ScreenWidth(), GameHeldraDefine::ScreenHeight()))});
}

void Analytics::GameLoadingStart(Text itemCategory) {
    LogEvent(EventLoadingStart, {Category(itemCategory)});
}

void Analytics::GameLoadingProcess(Text loading, int process) {
    // Name and number are joined without a separator: "load" with 50 gives "load50". A name that
    // ends in a digit would run into the number.
    LogEvent(EventLoadingProcess, {Category(fmt::format("{}{}", loading, process))});
}

void Analytics::GameLoadingEnd(Text itemCategory) {
    LogEvent(EventLoadingEnd, {Category(itemCategory)});
}

void Analytics::GameEnterBackGround(bool isBack, int time) {
    // True means going to the background, false coming back. The time is sent as the item name.
    LogEvent(isBack ? Text(EventEnterBackGround) : EventEnterForwardGround, {ItemName(time)});
}

}  // namespace OrloFramework
