/*
 * Runs the game's managers without a scene and checks how wins, spending, rewards, ads and the
 * passing of days change the player's two records. A test first replaces the tables it depends on,
 * then starts the managers, which read those tables and build the records from the save files.
 * Changes mostly go through SaveTogether, whose callback hands a Change to the setters. Results
 * are read from the manager in memory, and in several tests also from the saved files, so a change
 * that was made but not saved shows up. Time stands still except where a test skips it.
 */
#include "core/events/event_manager.h"
#include "data/data_test.h"
#include "data/progress/map_list.h"
#include "data/progress/starting_values.h"
#include "data/storage/storage_tool.h"
#include "data/util/game_util.h"
#include "data/util/island_levels.h"
#include "features/guide/game_guid_manager.h"
#include "services/zal/zal_config.h"

using namespace testing;
using OrloFramework::ZAL::ZALConfig;

namespace {

// In seconds, the unit that Skip takes.
constexpr double kDay = 86400;

class PlayerProgress : public DataTest {
protected:
    template <class Record>
    static Record Saved() {
        // Reads the file and not the manager's memory. If loading fails, the test is marked as
        // failed but goes on with whatever the record then holds, so later mismatches may only
        // follow from that.
        Record record;
        EXPECT_TRUE(StorageTool::LoadClassFromLocal(record));
        return record;
    }

    // Holds only when nothing is waiting to be saved: a field changed in memory outside a save
    // makes the two sides differ.
    static void ExpectAllSaved() {
        EXPECT_EQ(Saved<HeldraPlayerData>(), PlayMgr().playerInfo);
        EXPECT_EQ(Saved<HeldraPlayerGameData>(), PlayMgr().playerGameData);
    }

    static void Win(int level, int stars) {
        GamePlayManager& play = PlayMgr();
        // The setters below are given no level number, so the island and the level must be
        // selected first. The island is derived from the level, which keeps the two in step.
        play.selectMapId = IslandOfLevel(level);
        play.selectLevelId = level;
        // One change covers the stars, the star total and the step to the next level, so the saved
        // records never show a win that is only partly counted.
        play.SaveTogether([&](const Change& change) {
            play.UpdateSelectLevel(change, stars);
            play.AddPlayerStar(change, stars);
            play.AddLevelId(change);
        });
    }

    /// "2:16,17 3:48" for the map list.
    static std::string Levels() {
        // Maps and levels are printed in the order they are stored, without sorting, so a
        // comparison with this text checks the order as well as the contents.
        std::vector<std::string> maps;
        for (const auto& map : PlayMgr().playerGameData.MapDatas) {
            std::vector<int> levels;
            for (const auto& level : map.LevelDatas) levels.push_back(level.LevelId);
            maps.push_back(fmt::format("{}:{}", map.MapId, fmt::join(levels, ",")));
        }
        return fmt::to_string(fmt::join(maps, " "));
    }

    // Does not check that the levels belong to the island; the loading test needs such misplaced
    // records.
    static HeldraPlayerMapData Map(int mapId, const std::vector<int>& levels) {
        HeldraPlayerMapData map{.MapId = mapId};
        for (int level : levels) map.LevelDatas.push_back(NewLevelRecord(level));
        return map;
    }

    void UseConstant(ConstConfigId id, const std::string& value) {
        // The table gets this single row, so a test can rely on one constant at a time.
        UseTable<HeldraConstConfig>({{{"id", std::to_string(static_cast<int>(id))}, {"constValue", value}}});
    }
};

TEST_F(PlayerProgress, ANewPlayerIsAGuestOnLevel1WhoseDatesAreLocal) {
    // This zone is 14 hours ahead of UTC. The expected 02:00 on 3 March is noon on 2 March in UTC,
    // so a date taken in UTC would differ in its day as well as its hour.
    config.timeZone = "Pacific/Kiritimati";
    UseTable<HeldraTaskConfig>({{{"id", "4"}, {"appear", "3"}}, {{"id", "5"}, {"appear", "1"}}});
    GamePlayManager& play = StartManagers();

    EXPECT_EQ(play.playerInfo, (HeldraPlayerData{.PlayerName = "Guest",
                                                 .PlayerMapId = 1,
                                                 .PlayerLevelId = 1,
                                                 .PlayerFirstAnalyticsData = HeldraAnalyticsData(),
                                                 .PlayerTimeReward = static_cast<std::int64_t>(kStartTime),
                                                 .UpdateTime = "2026-03-03-02-00-00"}));
    EXPECT_EQ(Levels(), "1:1");
    // Of the two rows, the new player is given task 4, whose appear is 3, and not task 5, whose
    // appear is 1.
    EXPECT_THAT(play.GetTaskList(), ElementsAre(HeldraPlayerTaskData{4, 0, HeldraPlayerTaskData::kRunning}));
    EXPECT_EQ(play.GetSevenSign().SignDay, 3);
    EXPECT_TRUE(play.GetSevenSign().IsOpenReward);
}

TEST_F(PlayerProgress, CountersStayBetweenZeroAndTheLargestInt) {
    GamePlayManager& play = StartManagersAt({.gold = 300});
    // 300 - 500 would be -200; the counter stops at 0 instead.
    play.Spend(PropItemType::Gold, 500);
    EXPECT_EQ(play.GetPlayerGoldNum(), 0);
    play.Spend(PropItemType::Gold, -500);
    EXPECT_EQ(play.GetPlayerGoldNum(), 0) << "a spend never adds";
    // The first round reaches 2147483646, which still fits. The second would pass the largest
    // 32-bit int and wrap to a negative number if the sum were not held at the limit.
    for (int i = 0; i < 2; ++i) {
        play.SaveTogether([&](const Change& change) {
            play.AddPlayerGoldNum(change, INT32_MAX - 1);
            play.SetKingWinGold(change, INT32_MAX - 1);
        });
    }
    EXPECT_EQ(play.GetPlayerGoldNum(), INT32_MAX);
    EXPECT_EQ(play.GetKingPkData().KingWinGold, INT32_MAX);
    ExpectAllSaved();
}

TEST_F(PlayerProgress, ItemsAreCreditedToTheirCounters) {
    GamePlayManager& play = StartManagers();
    // Each pair is an item type and an amount. The amounts all differ, so an item credited to the
    // wrong counter cannot pass unseen. Types 6 and 8 are given too, but their counters are not
    // compared.
    const auto bundle = GameUtil::GetPropItemData(RewardFromType::Box, "1,10|2,20|3,30|4,40|5,50|6,60|7,70|8,80");
    play.SaveTogether([&](const Change& change) {
        for (PropItem item : bundle.GetItemList()) play.AddItem(change, item);
    });
    const auto saved = Saved<HeldraPlayerData>();
    EXPECT_THAT((std::array{saved.PlayerGold, saved.PlayerAddFive, saved.PlayerFreeCard, saved.PlayerBackCard,
                            saved.PlayerUniversal, saved.PlayerFreeLuckCard}),
                ElementsAre(10, 20, 30, 40, 50, 70));
}

TEST_F(PlayerProgress, WinsLeadThroughAllNineIslandsAndStopOnTheLastLevel) {
    GamePlayManager& play = StartManagers();
    for (int level = 1; level <= kLastLevel; ++level) {
        Win(level, 2);
        // The last level has no successor, so winning it leaves the player where they are and
        // changes no island.
        const int next = std::min(level + 1, kLastLevel), island = IslandOfLevel(next);
        ASSERT_EQ(play.playerInfo.PlayerLevelId, next);
        ASSERT_EQ(play.playerInfo.PlayerMapId, island);
        ASSERT_EQ(play.selectMapId, island);
        ASSERT_EQ(play.isChangeMap, island != IslandOfLevel(level));
        ASSERT_EQ(play.isMoveTargetLevel, !play.isChangeMap);
        // Within an island the selection stays on the level just won and isMoveTargetLevel is set.
        // Across a border it jumps at once: winning 15 selects level 16 on island 2, while winning
        // 14 leaves 14 selected.
        ASSERT_EQ(play.selectLevelId, play.isChangeMap ? next : level);
        // The next level must already have a record when the win is saved, before it is ever
        // played.
        ASSERT_TRUE(play.GetLocalLevelData(next, island));
    }
    EXPECT_THAT(play.playerGameData.MapDatas, SizeIs(kIslandCount));
    // Island 9 runs from level 266 to 300, which is 35 levels, each won with 2 stars.
    EXPECT_EQ(play.GetHaveStar(9), 2 * 35);
    ExpectAllSaved();
}

TEST_F(PlayerProgress, AReplayKeepsTheBestStarsAndThePlayersLevel) {
    GamePlayManager& play = StartManagersAt({.level = 100, .stars = 2});
    // Level 20 already has 2 stars, so a win with 1 must not lower it. Level 47 rises from 2 to 3.
    // Both lie below the player's level 100, which must not move back.
    Win(20, 1);
    Win(47, 3);
    EXPECT_EQ(play.GetLocalLevelData(20, 2)->StarNum, 2);
    EXPECT_EQ(play.GetLocalLevelData(47, 2)->StarNum, 3);
    EXPECT_EQ(play.selectMapId, 3) << "an island's last level leads on to the next island";
    EXPECT_EQ(play.TotalLevel(), 36);
    EXPECT_EQ(play.playerInfo.PlayerLevelId, 100);
}

TEST_F(PlayerProgress, PassedBoxesOpenOnce) {
    // Boxes 1, 2 and 3 belong to levels 5, 10 and 11. A player standing on level 11 has passed
    // only 10 levels, so boxes 1 and 2 are due and box 3 is not.
    UseTable<HeldraGameLevelData>({{{"totalLevel", "15"}, {"totalBox", "3"}, {"boxInfo", "5,10,11"}}});
    GamePlayManager& play = StartManagersAt(
        {.level = 11}, [](PreparedSave& save) { save.game.MapDatas[0].BoxDatas = NewMapRecord(1).BoxDatas; });
    std::vector<int> opened;
    engine::Object listener;
    EventManager::Add(Event::OPENBOXID, listener, [&](int boxId) { opened.push_back(boxId); });

    // Asking about a box raises no event: otherwise 2 would come before 1 in the list below.
    EXPECT_TRUE(play.CheckBoxOpen(2, false));
    play.CheckNoOpenBox();
    // The second call finds boxes 1 and 2 already opened and must not announce them again.
    play.CheckNoOpenBox();
    EXPECT_THAT(opened, ElementsAre(1, 2));
    // Opens box 3, which CheckNoOpenBox left closed. A second attempt returns false and raises no
    // event.
    EXPECT_TRUE(play.OpenTreasrueBox());
    EXPECT_FALSE(play.OpenTreasrueBox());
    EXPECT_THAT(opened, ElementsAre(1, 2, 3));
    EXPECT_EQ(Saved<HeldraPlayerGameData>(), play.playerGameData);
}

TEST_F(PlayerProgress, TheDeveloperUnlockLeavesAnIslandSelectedThatHasARecord) {
    GamePlayManager& play = StartManagers();
    play.AddTestAllLevels(3, 60);
    // Island 3 begins at level 48, so unlocking up to 60 gives 13 levels with 3 stars each.
    EXPECT_EQ(play.GetHaveStar(3), 3 * 13);
    EXPECT_EQ(play.selectMapId, 1);

    play.AddTestAllLevels(1, 3);
    // The second unlock replaces the list: the levels of island 3 from the first one are gone.
    EXPECT_EQ(Levels(), "1:1,2,3");
    EXPECT_EQ(std::pair(play.selectMapId, play.selectLevelId), std::pair(1, 3));
    ExpectAllSaved();
}

TEST_F(PlayerProgress, LoadingPutsOldAndImpossibleRecordsRight) {
    struct Case {
        int mapId, levelId;
        MapList maps;
        std::string levelsAfter;
        int levelAfter;
    };
    // Levels 44 to 47 belong to island 2, so the first case moves them there in order, and in the
    // second the emptied island 3 disappears. In the third, 75 and 76 go from island 4 to 3, and
    // 44 goes to an island 2 that had no record. Next, a player on 50 whose records reach 52 is
    // put on 52. In the fifth, -4 and 301 are no levels, 200 lies far from island 1 and island 12
    // does not exist, so only 2 remains. With no records at all, levels 1 to 3 are made for a
    // player on 3.
    const Case cases[] = {
        {3, 50, {Map(2, {43}), Map(3, {45, 44, 46, 47, 48, 50})}, "2:43,44,45,46,47 3:48,50", 50},
        {3, 45, {Map(2, {43}), Map(3, {44, 45})}, "2:43,44,45", 45},
        {4, 76, {Map(1, {1}), Map(3, {44}), Map(4, {75, 76})}, "1:1 2:44 3:75,76", 76},
        {3, 50, {Map(3, {51, 52})}, "3:51,52", 52},
        {12, 9999, {Map(1, {-4, 2, 200, 301}), Map(12, {3})}, "1:2", 2},
        {0, 3, {}, "1:1,2,3", 3},
    };
    // The managers start once. Each case then overwrites both files and calls InitPlayerData
    // again, which must build the state from the files and keep nothing of the case before.
    StartManagers();
    for (const Case& saved : cases) {
        SCOPED_TRACE(saved.levelsAfter);
        StorageTool::SaveClassToLocal(HeldraPlayerData{.PlayerMapId = saved.mapId, .PlayerLevelId = saved.levelId});
        StorageTool::SaveClassToLocal(HeldraPlayerGameData{.MapDatas = saved.maps});
        GamePlayManager& play = PlayMgr();
        play.InitPlayerData(false);

        EXPECT_EQ(Levels(), saved.levelsAfter);
        EXPECT_EQ(play.playerInfo.PlayerLevelId, saved.levelAfter);
        EXPECT_EQ(play.playerInfo.PlayerMapId, IslandOfLevel(saved.levelAfter));
        EXPECT_EQ(play.selectMapId, play.playerInfo.PlayerMapId);
        // The saved cases set neither a name nor a piggy bank, so loading has to leave both in
        // place.
        EXPECT_EQ(play.playerInfo.PlayerName, "Guest");
        EXPECT_TRUE(play.playerGameData.PiggyBankData);
    }
}

TEST_F(PlayerProgress, EachWeekGivesASignInDaysNextReward) {
    UseTable<HeldraSevenSignConfig>({{{"id", "1"}, {"rewardTotal", "3"}, {"loop", "true"}},
                                     {{"id", "2"}, {"rewardTotal", "3"}, {"loop", "false"}}});
    GamePlayManager& play = StartManagers();
    // Row 1 loops over 3 rewards: 2 goes on to 3, and 3 goes back to 1. Row 2 does not loop: 3
    // stays at 3, while 5, which is beyond the total, goes back to 1.
    play.GetSevenSign().SignDayInfos = {{1, 2, true}, {1, 3, true}, {2, 3, true}, {2, 5, true}};
    play.SaveTogether([&](const Change& change) {
        // The week must stand on day 7 before the update, which then starts the new week on day 1
        // and resets the flag in each entry.
        play.SetSignDayId(change, 7);
        play.UpdateSevenSignData(change);
    });

    const auto sign = Saved<HeldraPlayerGameData>().SevenSignData.value();
    EXPECT_EQ(sign.SignDayInfos, (std::vector<HeldraSignDayInfo>{{1, 3}, {1, 1}, {2, 3}, {2, 1}}));
    EXPECT_EQ(sign.SignDayId, 1);
    EXPECT_FALSE(sign.IsOpenReward);
}

TEST_F(PlayerProgress, ThePkDayStopsAtTheLastRowAndStillStartsAfresh) {
    UseTable<HeldraKingDataConfig>({{{"id", "1"}}, {{"id", "2"}}});
    GamePlayManager& play = StartManagers();
    for (int day = 0; day < 2; ++day) {
        play.SaveTogether([&](const Change& change) {
            // Both values are set again on each of the two days, so the second change of day has
            // something to clear although DayId can go no higher.
            play.SetKingPkPlay(change, 1);
            play.SetKingPkWin(change, 1.5f);
        });
        game->Skip(kDay);
        play.SetKingPkDay(1);
    }
    const HeldraPlayerKingData& king = play.GetKingPkData();
    // The table ends at row 2 and so does DayId. KingDay is not held to the table and goes on to
    // 4.
    EXPECT_EQ(std::tie(king.DayId, king.PlayNum, king.WinMul, king.KingDay), std::tuple(2, 0, 0.f, 4));
}

TEST_F(PlayerProgress, InterstitialsFollowTheDaysScheduleThenTheInterval) {
    UseConstant(ConstConfigId::InterADPace, "3,0,2|4,100");
    GamePlayManager& play = StartManagers();
    play.IsShowCostAD = true;
    const auto endLevels = [&play](int count) {
        std::string ads;
        while (count-- > 0) {
            // The question comes before the level end is counted, so the third question is the
            // first to be answered with an ad.
            ads += play.IsWatchInterAD() ? 'A' : '.';
            play.SetPassLevelInterData();
        }
        return ads;
    };
    // Ads fall on ends 3, 6, 10 and 14: the first two come after three ends each, the later ones
    // after four. End 15 is already counted towards the next ad.
    EXPECT_EQ(endLevels(15), "..A..A...A...A.");
    game->Skip(kDay);
    // A new day starts with gaps of three again. The end left over from the day before is dropped
    // too, or the ad would come on the second end.
    EXPECT_EQ(endLevels(3), "..A");
    play.IsShowCostAD = false;
    EXPECT_EQ(endLevels(6), "......");
}

TEST_F(PlayerProgress, AdsSpareNewUsersForThreeDaysAndBuyersForGood) {
    GamePlayManager& play = StartManagers();
    const auto showsAds = [&play] {
        // IsShowCostAD is a stored flag, so it has to be worked out again before it is read.
        play.SetCostAD();
        return play.IsShowCostAD;
    };
    ZALConfig::SetZAL_NEWUSER(false);
    EXPECT_TRUE(showsAds());
    ZALConfig::SetZAL_NEWUSER(true);
    // One second short of three days still counts as new; at exactly three days the ads begin.
    game->Skip(3 * kDay - 1);
    EXPECT_FALSE(showsAds());
    game->Skip(1);
    EXPECT_TRUE(showsAds());
    EXPECT_FALSE(GameUtil::CanWatchADAddCard()) << "on island 1";
    play.selectMapId = 2;
    EXPECT_TRUE(GameUtil::CanWatchADAddCard());
    play.SetPlayerFirstIAPSucess();
    // The three days are over and ads were showing, so it is the purchase alone that stops them.
    EXPECT_FALSE(showsAds());
}

TEST_F(PlayerProgress, ADailyLimitAllowsOneMoreThanItsValue) {
    UseConstant(ConstConfigId::ShopADLimit, "3");
    GamePlayManager& play = StartManagers();
    int watched = 0;
    // With a limit of 3 the answer is yes at counts 0, 1, 2 and 3, and no at 4. The bound of 10
    // ends the loop if the limit never takes hold.
    for (; watched < 10 && GameUtil::CanWatchShopAD(); ++watched) {
        play.SaveTogether([&](const Change& change) { play.SetWatchADCount(change); });
    }
    EXPECT_EQ(watched, 4);
    game->Skip(kDay);
    play.SetCostAD();
    // The four ads watched the day before no longer count.
    EXPECT_TRUE(GameUtil::CanWatchShopAD());
}

TEST_F(PlayerProgress, ALevelsRewardIsDrawnByItsFirstChanceThenByItsPercents) {
    // The island's number is part of the table's name, so this one is for island 1, where a new
    // player stands.
    UseTable<HeldraGameConfig>({{{"linkLoop", "false"}, {"itemInfo", "a|b"}, {"itemRan", "50|10"}, {"firstRan", "30"}}},
                               "1");
    GamePlayManager& play = StartManagers();
    const auto expectDraws = [&play](int lastA, int lastB) {
        for (int i = 0; i < 1000; ++i) {
            // Draws from a temporary copy of the generator, which leaves the real one untouched.
            // RanLevelRaward then draws the same number, so the expected item is known without
            // fixing a seed.
            const int draw = engine::Random(GameUtil::Random()).Range(1, 101);
            ASSERT_EQ(GameUtil::RanLevelRaward(play.selectMapId, play.selectLevelId), draw <= lastA   ? "a"
                                                                                      : draw <= lastB ? "b"
                                                                                                      : "")
                << draw;
        }
    };
    // Before the level is completed only the first chance of 30 counts: draws 1 to 30 give a, and
    // the rest give nothing. Equal bounds leave no room for b.
    expectDraws(30, 30);
    play.AddLevelCompeleted(1);
    // Once it is completed the percents add up: 1 to 50 give a, 51 to 60 give b, and 61 to 100
    // give nothing.
    expectDraws(50, 60);
}

TEST_F(PlayerProgress, AShopRowPaysItsGoldThenItsItems) {
    // The first row names no id and so gets the fill value 1, which is the id asked for below. In
    // the second row, neither gold of 0 nor a rewardInfo of 0 may produce an item.
    UseTable<HeldraShopConfig>(
        {{{"gold", "5000"}, {"rewardInfo", "5,2|4,1"}}, {{"id", "2"}, {"gold", "0"}, {"rewardInfo", "0"}}});
    StartManagers();
    using enum PropItemType;
    EXPECT_EQ(GameUtil::GetShopReward(1, RewardFromType::ShopBuy).propItemList,
              (std::vector<PropItem>{{Gold, 5000}, {Universal, 2}, {BackCard, 1}}));
    EXPECT_THAT(GameUtil::GetShopReward(2, RewardFromType::ShopBuy).propItemList, IsEmpty());
}

TEST_F(PlayerProgress, AGuideStepIsDueByItsLevelTestUntilItIsDone) {
    UseTable<HeldraGuideConfig>({{{"id", "1"}, {"showInLevel", "5"}, {"equals", "<"}},
                                 {{"id", "2"}, {"equals", "="}, {"showInLevel", "5"}},
                                 {{"id", "3"}, {"equals", ">="}, {"showInLevel", "5"}},
                                 {{"id", "4"}, {"showInLevel", "0"}}});
    GamePlayManager& play = StartManagers();
    std::string due;
    for (int step = 1; step <= 5; ++step) {
        // Three marks for each step, for levels 4, 5 and 6. Step 1 gives x.., step 2 gives .x. and
        // step 3 gives .xx. Step 4 has a showInLevel of 0 and is due on all three; step 5 has no
        // row and is never due.
        for (int level : {4, 5, 6}) due += GameUtil::CheckCurLevelIsGuide(GuideStep{step}, level) ? 'x' : '.';
    }
    EXPECT_EQ(due, "x...x..xxxxx...");

    play.AddGuideStep(GuideStep::Undo);
    // Added twice, yet the saved list below must hold the step once.
    play.AddGuideStep(GuideStep::Undo);
    GameUtil::CheckGuide(GuideStep::DrawCard, 5);
    // Step 4 would be due on any of the levels, but it is done, so it must not take the place of
    // DrawCard.
    GameUtil::CheckGuide(GuideStep::Undo, 5);
    EXPECT_EQ(GuideMgr().CurGuideStep, GuideStep::DrawCard);
    EXPECT_THAT(Saved<HeldraPlayerData>().GuideCompelete, ElementsAre(4));
}

TEST_F(PlayerProgress, AmountsAndTimesAreFormattedAndRounded) {
    // Thousands are cut and not rounded, so 12999 becomes 12k. Hours do not roll over into days:
    // 360000 seconds are 100 hours. The day text drops the 3599 seconds left after the last full
    // hour.
    const std::pair<std::string, const char*> texts[] = {
        {GameUtil::GoldFormat(999), "999"},
        {GameUtil::GoldFormat(100000), "100,000"},
        {GameUtil::GoldFormat(INT32_MAX), "2,147,483,647"},
        {GameUtil::FromatKNumber(9999), "9999"},
        {GameUtil::FromatKNumber(12999), "12k"},
        {GameUtil::TransTimeHourIntToString(3725), "01:02:05"},
        {GameUtil::TransTimeHourIntToString(360000), "100:00:00"},
        {GameUtil::TransTimeDay(86400 * 2 + 3600 * 5 + 3599), "02d 05h"},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);

    config.now = 1000.5;
    StartEngine();
    // Both times end in a half and go to the even second: 1000.5 becomes 1000, and 1001.5 becomes
    // 1002. Without the flag the result is in milliseconds and keeps the half.
    EXPECT_EQ(GameUtil::GetTimeStamp(true), 1000);
    game->Skip(1);
    EXPECT_EQ(GameUtil::GetTimeStamp(true), 1002);
    EXPECT_EQ(GameUtil::GetTimeStamp(false), 1001500);
}

}  // namespace

TEST_F(PlayerProgress, IslandsBranchesAndStarTiersAreFoundByTheirNumbers) {
    UseTable<HeldraBranchLevelConfig>({{{"id", "1"}, {"mapId", "3"}, {"allLevels", "50,51"}, {"boxId", "2"}},
                                       {{"id", "2"}, {"mapId", "2"}, {"allLevels", "20,21,22"}, {"boxId", "3,4"}},
                                       {{"id", "3"}, {"mapId", "2"}, {"allLevels", "21,30"}, {"boxId", "4"}}});
    UseTable<HeldraStarRewardConfig>(
        {{{"id", "1"}, {"lockNum", "10"}}, {{"id", "2"}, {"lockNum", "30"}}, {{"id", "3"}, {"lockNum", "60"}}});
    GamePlayManager& play = StartManagers();

    // Saves hold levels by these numbers, so the edges of every island matter.
    const std::pair<int, int> islandOfLevel[] = {{0, 1},   {1, 1},   {15, 1},  {16, 2},  {47, 2},  {48, 3},
                                                 {117, 4}, {118, 5}, {153, 5}, {154, 6}, {184, 6}, {185, 7},
                                                 {226, 7}, {227, 8}, {265, 8}, {266, 9}, {300, 9}, {301, 1}};
    for (const auto& [level, island] : islandOfLevel) EXPECT_EQ(GameUtil::GetMapIdByLevelId(level), island) << level;
    // The third number is how many levels the island has, not its last level: island 2 starts at
    // 16 and has 32, so it ends at 47. Islands 0 and 10 do not exist and give 1 and 1.
    const std::tuple<int, int, int> rangeOfIsland[] = {{0, 1, 1}, {1, 1, 15}, {2, 16, 32}, {9, 266, 35}, {10, 1, 1}};
    for (const auto& [island, first, count] : rangeOfIsland) {
        EXPECT_EQ(GameUtil::GetTestLevelByMapId(island), first) << island;
        EXPECT_EQ(GameUtil::GetTestEndByMapId(island), count) << island;
    }

    play.selectMapId = 2;
    EXPECT_EQ(GameUtil::GetStartLevelByMapId(), 16);
    EXPECT_EQ(GameUtil::GetEndLevelByMapId(), 47);
    // Only the selected island's branches count, the first in the table first.
    const std::pair<int, int> branchOfLevel[] = {{21, 2}, {30, 3}, {50, -1}, {23, -1}};
    for (const auto& [level, branch] : branchOfLevel) {
        EXPECT_EQ(GameUtil::CheckTargetLevelInCludeBranch(level), branch) << level;
    }
    const std::pair<int, int> branchOfBox[] = {{4, 2}, {2, -1}, {5, -1}};
    for (const auto& [box, branch] : branchOfBox) EXPECT_EQ(GameUtil::CheckBoxIdInIsland(box), branch) << box;
    EXPECT_TRUE(GameUtil::CheckBranchIdIsLast(2, 22));
    EXPECT_FALSE(GameUtil::CheckBranchIdIsLast(2, 21));
    // A branch without a row has no last level.
    EXPECT_FALSE(GameUtil::CheckBranchIdIsLast(9, 22));

    // The tier is that of the highest lockNum reached: 59 stars are still tier 2, and 60 are tier
    // 3. Below the first threshold the tier is 0.
    const std::pair<int, int> tierOfStars[] = {{0, 0}, {9, 0}, {10, 1}, {59, 2}, {60, 3}, {900, 3}};
    for (const auto& [stars, tier] : tierOfStars) {
        play.playerInfo.TotalStarNum = stars;
        EXPECT_EQ(GameUtil::GetStarRewardLevel(), tier) << stars;
    }
}
