/*
 * Checks the exact text of analytics events as they reach three receivers: the analytics, social
 * and attribution journals. An event is compared as its name followed by its parameters as JSON,
 * so names, value types and parameter order all count. Services start first and InitAnalytics
 * switches event logging on after that. Many event functions also read the current level type and
 * the player's gold from the game's managers, so the tests set these before sending.
 */
#include "services/analytics/analytics.h"

#include <functional>

#include <gmock/gmock.h>

#include "cardplay/model/game_card_manager.h"
#include "core/heldra_center.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/core/time.h"
#include "platform/social/social.h"
#include "services/analytics/game_analytics_data.h"
#include "services/attribution/attrio_service.h"
#include "services/social/game_login_manager.h"
#include "services/social/vn_service.h"
#include "support/service_test.h"

using namespace OrloFramework;
using namespace testing;

namespace {

using AnalyticsLayer = ServiceTest;

TEST_F(AnalyticsLayer, SendsOnlyPropertiesUntilItIsOnAndOnlyScreensWithItsSwitchesOff) {
    // Both services have their event switch off here, which must silence ordinary events but not
    // screen views.
    UseSettings({{"AnalyticsSetting", {{"enalbeNimbuAnalytics", false}, {"enalbeVonnAnalytics", false}}}});
    StartServices();
    Analytics::SetCurrentScreen("Early", "Early");
    Analytics::LogEvent("early", {}, Analytics::EventSetting{true, true, true});
    Analytics::SetUserProperty("coin", "5");
    // The journal has to begin with the property, which proves that the screen and the event sent
    // before it left nothing behind.
    EXPECT_THAT(Journal("analytics"), StartsWith(R"({"property":"coin","value":"5")"));

    Analytics::InitAnalytics();
    Analytics::LogEvent("unheard");
    Analytics::SetCurrentScreen("Name", "Class");
    // The event "unheard" is missing because of the switches, while the screen view passes.
    EXPECT_THAT(Events(), ElementsAre(R"(screen_view {"screen_class":"Class","screen_name":"Name"})"));
    EXPECT_THAT(Events("", "social"), IsEmpty());

    // This purchase report reaches the social journal although that service's events are switched
    // off.
    Analytics::TaichADRev001Value(0.5);
    EXPECT_THAT(Events("", "social"), ElementsAre(R"(purchased {"currency":"USD","content_type":"ads"})"));
}

TEST_F(AnalyticsLayer, GivesEachServiceTheParametersInItsOwnTypes) {
    // The list names "won" twice to show that the later token replaces the earlier one, and
    // "muted" has no token at all.
    UseSettings(R"({"AnalyticsSetting": {"enalbeAttrioAnalytics": true, "attrioEventList": [
        {"EventName": "won", "AndroidToken": "old"}, {"EventName": "won", "AndroidToken": "new"},
        {"EventName": "muted"}]}})"_json);
    StartServices();
    // Attribution has its own start and is running before the first event is logged.
    AttrioService::Instance().StartService();
    Analytics::InitAnalytics();

    // One value of each kind, given out of alphabetical order, shows how the receivers differ in
    // what they accept and that the order is kept.
    Analytics::LogEvent("won", {{"z", 5}, {"half", 0.5f}, {"first", true}, {"none", {}}, {"a", "text"}});
    Analytics::LogEvent("muted");
    // The analytics journal keeps numbers and text but leaves out the boolean and the null.
    EXPECT_THAT(Events(), ElementsAre(R"(won {"z":5,"half":0.5,"a":"text"})", "muted {}"));
    // The social journal takes everything in its own type, the null included.
    EXPECT_THAT(Events("won", "social"), ElementsAre(R"(won {"z":5,"half":0.5,"first":true,"none":null,"a":"text"})"));
    // Attribution replaces the event's name with its token and turns values into text, so true
    // becomes "True" and 5 becomes "5"; the null is left out. "muted" has no token and sends
    // nothing.
    EXPECT_THAT(Events("", "attribution"), ElementsAre(R"(new {"z":"5","half":"0.5","first":"True","a":"text"})"));
    // An event that is listed without a token is skipped without an error, unlike one that is not
    // listed, as the next step shows.
    EXPECT_EQ(ErrorLog(), "");

    Analytics::LogEvent("unlisted");
    EXPECT_THAT(ErrorLog(), HasSubstr("[Attrio] AttrioEventTokenDict 没有添加 event:unlisted的Token值 "));
}

TEST_F(AnalyticsLayer, NamesAndFillsTheGamesEvents) {
    StartEngine();
    HeldraCenter::GetInstance().InitAllManager();
    Analytics::InitAnalytics();
    // Reads the newest event, so it has to be called straight after the function under test.
    const auto sent = [this] { return Events().back(); };

    Analytics::GameCommonClickAnalytics("levelBtn", "7");
    // With the level type untouched, both the category and the prefix of the level are the number
    // 0. Other types put their name in the prefix, as main_boss does below.
    EXPECT_EQ(sent(), R"(lev_button_clk {"item_category":"0","item_id":"0-7","level_id":"0-7"})");
    // The functions below take the level type from the card manager and not as an argument, so it
    // must be set before they are called.
    CardMgr().CurLevelType = GameLevelType::main_boss;
    Analytics::GameFailResultClickAnalytics("nextBtn", "12");
    EXPECT_EQ(sent(), R"(ohno_tomap_clk {"item_category":"main_boss","level_id":"main_boss-12"})");
    Analytics::GameLinkTaskStatus("sucess", 3, "two", 12);
    EXPECT_EQ(sent(), R"(comb_task_3_success {"item_category":"two-3","level_id":"main_boss-12"})");
    Analytics::GameMainClickAnalytics("unknownBtn");
    // An unknown button still sends an event, but with an empty name.
    EXPECT_EQ(sent(), " {}");
    Analytics::GameGuideAnalytics(9, true);
    // The flag chooses the parameter: true gives tutorial_begin, false gives tutorial_complete.
    // The event's name comes from the step and the flag together.
    EXPECT_EQ(sent(), R"(tutorial_9_unlockwheel {"tutorial_begin":9})");
    Analytics::GameGuideAnalytics(10, false);
    EXPECT_EQ(sent(), R"( {"tutorial_complete":10})");
    // The balance in the next event is read from here and goes out as a number, whereas the amount
    // of 100 goes out as text.
    PlayMgr().playerInfo.PlayerGold = 900;
    Analytics::GameVirtualCurrency("spend", "wild", 100, "-1");
    EXPECT_EQ(sent(), R"(spend_virtual_currency {"item_category":"wild","balance":900,"virtual_currency_name":"coin",)"
                      R"("value":"100","sku":"-1"})");
    Analytics::FirstIAP("pack", 1.99, "USD");
    EXPECT_EQ(sent(), R"(first_iap {"item_name":"pack","value":"1.99","currency":"USD"})");

    // Nearly every field has a value of its own, so two fields swapped in an event would show up
    // in the expected text.
    GameAnalyticsData level{.Result = "true",
                            .ResultSource = "success",
                            .LevelType = GameLevelType::side,
                            .LevelId = 8,
                            .Star = 3,
                            .WildNum = 4,
                            .FailBackNum = 5,
                            .AddFiveNum = 6,
                            .Pass = 7,
                            .BreakPoint = 9,
                            .GameStartTime = 100,
                            .GameEndTime = 175,
                            .LevelCoin = 900,
                            .FirstEnd = true,
                            .HandCount = 10,
                            .ResultScore = 11,
                            .ResultScoreDes = "des"};
    // Card type 4 with a count of 2 turns up as "hulu" in the detail event, while the other card
    // types stay at 0.
    level.AddCardTypeNum(4, 2);
    Analytics::GameLevelEnd(level);
    // The duration is the end minus the start in thousandths: 175 - 100 = 75, sent as "75000". The
    // level number is sent as a number, while the coins and the flag are sent as text.
    EXPECT_EQ(sent(), R"(level_end {"item_category":"side","level_name":"side","level_id":"side-8","level":8,)"
                      R"("success":"true","result":"success","level_coin":"900","first_end":"True",)"
                      R"("duration":"75000"})");
    Analytics::GameLevelEndDe(level);
    // The detail event uses other names than the fields: FailBackNum 5 is sent as "undo",
    // AddFiveNum 6 as "fivecard" and Pass 7 as "miss".
    EXPECT_EQ(sent(), R"(level_end_detail {"item_category":"side","level_id":"side-8","result":"success","star":"3",)"
                      R"("wild":"4","undo":"5","fivecard":"6","miss":"7","breakpoint":"9","huangjia":"0",)"
                      R"("tonghua":"0","shunzi":"0","hulu":"2","lianpai":"0","hand_card_cout":"10",)"
                      R"("result_score":"11","result_score_des":"des"})");
}

// What the reports downstream key on: each name and parameter as it goes out, for a main boss level 12.
TEST_F(AnalyticsLayer, SendsEachGameEventUnderItsOwnNameAndFields) {
    StartEngine();
    HeldraCenter::GetInstance().InitAllManager();
    Analytics::InitAnalytics();
    // Set once for the whole table. Cases that take no level type as an argument still print
    // main_boss because of this line.
    CardMgr().CurLevelType = GameLevelType::main_boss;
    // Appears as the balance of 40 in the virtual currency case.
    PlayMgr().playerInfo.PlayerGold = 40;
    // The fields left out show what an unfilled record sends at the end of a level: empty texts,
    // "0" for the numbers and "False" for the flag.
    const GameAnalyticsData boss{.LevelType = GameLevelType::main_boss, .LevelId = 12};

    // Calls are wrapped in functions so that building the table sends nothing. The cases share the
    // level type and the gold above and do not change them, so a new case can go anywhere as long
    // as its text differs from its neighbour's.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Analytics::GameLevelStart(boss); },
         R"(level_start {"item_category":"main_boss","level_id":"main_boss-12","level_name":"main_boss","level":12})"},
        {[&] { Analytics::GameLevelEnd(boss); },
         R"(level_end {"item_category":"main_boss","level_name":"main_boss","level_id":"main_boss-12","level":12,)"
         R"("success":"","result":"","level_coin":"0","first_end":"False","duration":"0"})"},
        {[] { Analytics::GameCommonClickAnalytics("playBtn", "12"); },
         R"(play_clk {"item_category":"2","item_id":"main_boss-12","level_id":"main_boss-12"})"},
        {[] { Analytics::GameCommonClickAnalytics("levelBtn", "s3"); },
         R"(lev_button_clk {"item_category":"2","item_id":"main_boss-s3","level_id":"main_boss-s3"})"},
        {[] { Analytics::GameWildStatusAnalytics("wild", 2, "one", 12); },
         R"(level_wild {"item_category":"one-2","level_id":"main_boss-12"})"},
        {[] { Analytics::GameWildStatusAnalytics("failBack", 0, "three", 12); },
         R"(level_undo {"item_category":"three-0","level_id":"main_boss-12"})"},
        {[] { Analytics::GameWildStatusAnalytics("addFive", 4, "two", 12); },
         R"(level_addcard {"item_category":"two-4","level_id":"main_boss-12"})"},
        {[] { Analytics::GameLinkTaskStatus("fail", 5, "two", 12); },
         R"(comb_task_5_fail {"item_category":"two-5","level_id":"main_boss-12"})"},
        {[] { Analytics::GameLinkTaskStatus("success", 3, "two", 12); },
         R"( {"item_category":"two-3","level_id":"main_boss-12"})"},
        {[] { Analytics::GameQuitAnalytics("quitBtn", 12); },
         R"(quit_click {"item_category":"main_boss","level_id":"main_boss-12"})"},
        {[] { Analytics::GameQuitAnalytics("playBtn", 12); },
         R"(play_click {"item_category":"main_boss","level_id":"main_boss-12"})"},
        {[] { Analytics::GameFailResultClickAnalytics("closeBtn", "12"); },
         R"(ohno_close_click {"item_category":"main_boss","level_id":"main_boss-12"})"},
        {[] { Analytics::GameOverAnalytics(12); }, R"(game_over_clk {"level_id":"12"})"},
        {[] { Analytics::GameLevelTargetEndAnalytics(12); }, R"(level_end_success_12 {"level_id":"main_boss-12"})"},
        {[] { Analytics::GameRedRainStatus("start", 0); }, R"(red_rain_start {"item_category":"0"})"},
        {[] { Analytics::GameRedRainStatus("end", 6); }, R"(red_rain_end {"item_category":"6"})"},
        {[] { Analytics::GameCardClickLevelOne(10); }, "card_click_10 {}"},
        {[] { Analytics::GameMainClickAnalytics("piggyHelpBtn"); }, "piggyHelp_clk {}"},
        {[] { Analytics::GameMainClickAnalytics("taskBtn"); }, "daily_bonus_clk {}"},
        {[] { Analytics::GameIsLandClickAnalytics("4"); }, R"(island_clk {"item_category":"4"})"},
        {[] { Analytics::GameSettingSoundAnalytics("off"); }, R"(sound_clk {"item_category":"off"})"},
        {[] { Analytics::GameSettingMusicAnalytics("on"); }, R"(music_clk {"item_category":"on"})"},
        {[] { Analytics::GameSettingQuitAnalytics(); }, "setting_exit_game {}"},
        {[] { Analytics::GameWatchAD("claim", "free_coin"); }, R"(claim_clk {"type":"free_coin"})"},
        {[] { Analytics::GameWatchAD("watch", "AddCardAD"); }, R"(watchAD_clk {"type":"AddCardAD"})"},
        {[] { Analytics::GameWatchAD("watchbox", "quest_clear"); }, R"(watchboxad_clk {"type":"quest_clear"})"},
        {[] { Analytics::GameWatchAD("quest", "quest_allclear"); }, R"(quest_allclear_clk {"type":"quest_allclear"})"},
        {[] { Analytics::GameRollSpinClick("1"); }, R"(spin_clk {"type":"1"})"},
        {[] { Analytics::GameTaskCollectClick("day_3"); }, R"(collect_clk {"type":"day_3"})"},
        {[] { Analytics::GameBoxNumAnalytics(2, 3, 4); }, R"(box_card_4 {"item_id":"2_box_3"})"},
        {[] { Analytics::GameVirtualCurrency("earn", "box_random", 5, "-1"); },
         R"(earn_virtual_currency {"item_category":"box_random","balance":40,"virtual_currency_name":"coin",)"
         R"("value":"5","sku":"-1"})"},
        {[] { Analytics::GameLoadingProcess("init_iap", 10); }, R"(loading_process {"item_category":"init_iap10"})"},
        {[] { Analytics::GameLoadingStart("1700000000"); }, R"(loading_start {"item_category":"1700000000"})"},
        {[] { Analytics::GameLoadingEnd("1700000005"); }, R"(loading_end {"item_category":"1700000005"})"},
        {[] { Analytics::GameEnterBackGround(true, 1234); }, R"(enter_back {"item_name":"1234"})"},
        {[] { Analytics::GameEnterBackGround(false, 1240); }, R"(enter_forward {"item_name":"1240"})"},
        {[] { Analytics::GameGuideAnalytics(4, false); }, R"(tutorial_4_undo {"tutorial_complete":4})"},
        {[] { Analytics::GameAppStart("user-device"); }, R"(app_open {"item_category":"user-device"})"},
    };
    for (const auto& [send, expected] : cases) {
        send();
        // Comparing inside the loop matters, because only the newest event is read. A call that
        // sent nothing would leave the previous case's event there and fail, since neighbouring
        // cases expect different texts.
        EXPECT_EQ(Events().back(), expected);
    }
}

TEST_F(AnalyticsLayer, AttributionStaysOffWithoutAnAppToken) {
    // A number where the token's text belongs makes the settings drop the whole section, so the
    // service finds no token and must send nothing.
    UseSettings({{"AttrioSetting", {{"androidAppToken", 7}}}});
    StartServices();
    AttrioService::Instance().StartService();
    EXPECT_EQ(Logged("section AttrioSetting is left out"), 1);
    EXPECT_THAT(ErrorLog(), HasSubstr("Attrio没有设置token"));
    EXPECT_EQ(Journal("attribution"), "");
}

TEST_F(AnalyticsLayer, TheSocialServiceIsActivatedAtEachStartAndStopsTimeUnderItsScreens) {
    StartServices();
    GameLoginManager login;
    // Fails the start made by the first InitInfo, so the later call to StartService has to start
    // the service again.
    Outages().Fail(Call::SocialStart, 1);
    login.InitInfo();
    VNService::Instance().StartService();
    game->RunFrames(2);
    EXPECT_EQ(Logged("Failed to Initialize the Vonn SDK"), 1);
    login.InitInfo();
    // The failed start activates nothing. The successful start and the second InitInfo each
    // activate once, which makes two.
    EXPECT_THAT(Events("activate_app", "social"), SizeIs(2));
    // The second InitInfo finds the service running and starts nothing more, so the count is one
    // failure and one success.
    EXPECT_EQ(Outages().Count(Call::SocialStart), 2);

    // Hiding the game has to stop time and showing it has to set it going again; the order leaves
    // time running at the end.
    for (const bool shown : {false, true}) {
        platform::Social::Get().gameShown.Raise(shown);
        EXPECT_EQ(engine::Time::Scale(), shown ? 1 : 0);
    }
}

}  // namespace
