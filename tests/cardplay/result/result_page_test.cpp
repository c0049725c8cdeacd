/*
 * Checks what follows the end of a level: the result page's stars, lines and rewards, payments
 * that must happen once, and the way on to the next island or back into the level. ResultOf makes
 * an end as the round would, and the tests show it on a page or pay it directly. The name that
 * each result carries ties these together: a payment is saved under it, so showing the same result
 * again pays nothing, while a new call of ResultOf can pay again.
 */
#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/model/game_result_data.h"
#include "cardplay/result/game_result_view.h"
#include "cardplay/result/win_record.h"
#include "cardplay/round/result_hand_off.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "map/path/open_level.h"
#include "support/level_test.h"
#include "ui/page_mgr.h"

namespace {

using Outcome = GameResultData::GameResultType;

/// An end of the selected level, as the round leaves it: a win is recorded before its pages show.
std::shared_ptr<GameResultData> ResultOf(Outcome outcome) {
    // Reads the selected island and level at the moment of the call, so a test has to select or
    // start its level first. StartLevelEnd names this end; two calls for the same level are two
    // ends.
    auto result =
        std::make_shared<GameResultData>(GameResultData{.GameResult = outcome,
                                                        .EnterResult = GameResultData::GameEnter::gameView,
                                                        .StarNum = outcome == Outcome::win ? 2 : 0,
                                                        .desList = {{"Combo Bonus", 120}, {"牌型金币", 70}},
                                                        .mapId = PlayMgr().selectMapId,
                                                        .levelId = PlayMgr().selectLevelId,
                                                        .changeName = StartLevelEnd(PlayMgr().selectLevelId)});
    if (outcome == Outcome::win) RecordWin(*result, 0);
    return result;
}

/// In the last level of the first island, on the game's own tables.
class LastLevel : public SavedGameTest {
protected:
    static constexpr int kLevel = 15;

    // Goes through the start page and waits for a turn, so that the tests end a level that is
    // really being played.
    void SetUp() override {
        LaunchAt({.level = kLevel});
        ShowStartPage(kLevel);
        Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
        LevelPlayer(*game).WaitForTurn();
    }
};

using ResultPage = LevelTest;

}  // namespace

TEST_F(ResultPage, LightsItsStarsInTurnAndCreditsTheItemRewardOnceButNotTheLines) {
    // Two rewards: 50 gold, and 2 of the item that GetPlayerBackCard counts.
    rules.itemInfo = "1,50&4,2";
    rules.firstRan = "100";
    Start();
    const auto result = ResultOf(Outcome::win);
    PageMgr::ShowPage<GameResultView>(result);
    const auto isLit = [&](char star) {
        return game->Find(std::string("GameResultView/PanelArea/topArea/star_fall") + star + "/star_on") != nullptr;
    };
    // The stars light up one by one: at 0.7 seconds the first is on, at 2.7 the second. The third
    // stays dark, as the result has 2 stars.
    game->Run(0.7);
    EXPECT_TRUE(isLit('1') && !isLit('2'));
    game->Run(2);
    EXPECT_TRUE(isLit('2') && !isLit('3'));

    // The total shows 120, the combo line without the other line's 70. It is shown but not
    // credited here, so the player's gold grows by the reward's 50 alone.
    EXPECT_EQ(ResultTotal(), 120);
    EXPECT_EQ(Gold(), kStartGold + 50);
    EXPECT_EQ(PlayMgr().GetPlayerBackCard(), 2);
    EXPECT_EQ(game->At("GameResultView/PanelArea/rightArea/rightBack/rewardScroll/Viewport/Content").ChildCount(), 2);

    PageMgr::CloseAndDestroyPage<GameResultView>(true);
    game->RunFrames(1);
    // The page is new but the result is the same object with the same name, so the reward has been
    // paid already.
    PageMgr::ShowPage<GameResultView>(result);
    EXPECT_EQ(Gold(), kStartGold + 50) << "the same end of the level pays its reward once";
}

TEST_F(ResultPage, ManyEndsKeepOnlyTheLastOnesNamesAndItIsStillPaidOnce) {
    Start();
    // A saved change that belongs to no level end; clearing out the names of old ends must leave
    // it alone.
    ASSERT_TRUE(PlayMgr().SaveTogether([](const Change&) {}, "a purchase"));
    // Returns whether it has paid, and saves the payment under a name of its own beside the end's
    // changeName.
    const auto payOnce = [](const GameResultData& result) {
        return PayOnce(result, "red rain", [](const Change& change) { PlayMgr().AddPlayerGoldNum(change, 10); });
    };
    const auto first = ResultOf(Outcome::win);
    payOnce(*first);
    std::shared_ptr<GameResultData> last;
    for (int play = 0; play < 30; ++play) {
        // Losses and wins are mixed, since both kinds of end must clear the names before them. The
        // last play is 29, and 29 % 3 = 2 makes it a win, so RecordWin has run for the end that is
        // checked below.
        last = ResultOf(play % 3 == 0 ? Outcome::fall : Outcome::win);
        payOnce(*last);
    }
    EXPECT_FALSE(StorageTool::IsSavedTogether(first->changeName));
    EXPECT_FALSE(StorageTool::IsSavedTogether(first->ChangeName("red rain")));
    EXPECT_TRUE(StorageTool::IsSavedTogether("a purchase"));

    EXPECT_TRUE(StorageTool::IsSavedTogether(last->changeName));
    EXPECT_FALSE(payOnce(*last)) << "the same end of the level pays once";
    // The first end and the 30 after it pay 10 each; the repeated payment adds nothing.
    EXPECT_EQ(Gold(), kStartGold + 31 * 10);
}

// Whichever lines a result has, they stand one under the other, and the total right under them.
TEST_F(ResultPage, ItsLinesCloseUpAndStayClearOfTheButtons) {
    using Lines = std::vector<GameResultData::GoldDescribe>;
    const Lines developer = {{"牌型金币", 70}, {"消牌金币", 30}, {"连牌任务金币", 20}};
    // Takes its first list by value, so it can append to it and leave `developer` as it is for the
    // other cases.
    const auto with = [](Lines lines, const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    const std::pair<Outcome, Lines> cases[] = {
        {Outcome::win, {{"Combo Bonus", 120}}},
        {Outcome::win, {{"Combo Bonus", 120}, {"Level Bonus", 700}}},
        {Outcome::win, with({{"Combo Bonus", 120}, {"Level Bonus", 700}}, developer)},
        {Outcome::fall, {{"Consolation Prize", 90}}},
        {Outcome::fall, with({{"Consolation Prize", 90}}, developer)},
    };
    Start();
    const std::string centre = "GameResultView/PanelArea/centerArea/";
    for (const auto& [outcome, lines] : cases) {
        auto result = ResultOf(outcome);
        // Replaced before the page shows, because the page builds its lines from the result.
        result->desList = lines;
        PageMgr::ShowPage<GameResultView>(result);
        // Gives the layout time to settle before positions are read.
        game->RunFrames(2);

        const bool isWin = outcome == Outcome::win;
        const engine::Node& panel = game->At(centre + (isWin ? "gameWin/centerImg" : "gameFall/centerImg"));
        std::vector<engine::Rect> rows;
        for (const engine::Node* line :
             panel.At(isWin ? "winScroll/Viewport/Content" : "fallScroll/Viewport/Content").Children()) {
            // World bounds, because the lines, the total and the panel have different parents and
            // are compared with each other.
            rows.push_back(line->WorldBounds());
        }
        // The total goes last, as it stands under the lines. A loss has no such row, hence the + 1
        // for a win alone below.
        if (isWin) rows.push_back(panel.At("totalGold").WorldBounds());
        const std::string what = fmt::format("{} lines of a {}", lines.size(), isWin ? "win" : "loss");
        ASSERT_EQ(rows.size(), lines.size() + (isWin ? 1 : 0)) << what;

        const engine::Rect inside = panel.WorldBounds();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A row that lies wholly inside is its own intersection with the panel; one that
            // sticks out is cut and differs.
            EXPECT_EQ(rows[i].Intersection(inside), rows[i]) << what << ": row " << i << " leaves the panel";
            if (i == 0) continue;
            // From the bottom of the row above to the top of this one, as y grows upwards.
            // Negative means overlap, with 0.01 allowed for rounding, and half a row or more would
            // look like a missing line.
            const float gap = rows[i - 1].min.y - rows[i].max.y;
            EXPECT_GE(gap, -0.01f) << what << ": row " << i << " overlaps the one above";
            EXPECT_LT(gap, rows[i].Size().y / 2) << what << ": a blank row above row " << i;
        }
        // The panel may grow with its lines, but must not reach the buttons below it.
        for (const char* button : {"bottomArea/Btn_Replay", "bottomArea/Btn_Next"}) {
            EXPECT_TRUE(game->At("GameResultView/PanelArea/" + std::string(button))
                            .WorldBounds()
                            .Intersection(inside)
                            .IsEmpty())
                << what << ": the panel reaches " << button;
        }
        PageMgr::CloseAndDestroyPage<GameResultView>(true);
        game->RunFrames(1);
    }
}

TEST_F(LastLevel, AWinSailsToTheNextIsland) {
    PageMgr::ShowPage<GameResultView>(ResultOf(Outcome::win));
    EXPECT_TRUE(PlayMgr().GetLevelHaveCompeleted(kLevel));
    // The win completes its own level and not the one that it opens.
    EXPECT_FALSE(PlayMgr().GetLevelHaveCompeleted(kLevel + 1));
    Tap(LevelPlayer::kNext);
    WaitForPage("GameBoatView");
    // The boat is a page on the way; the island changes from 1 to 2 by the time the map is back.
    WaitForPage("GameIsLandView");
    EXPECT_EQ(PlayMgr().selectMapId, 2);
    EXPECT_FALSE(game->Shows("GameView"));
}

TEST_F(LastLevel, ReplayStaysOnItAndALossThereSailsNowhere) {
    PageMgr::ShowPage<GameResultView>(ResultOf(Outcome::win));
    // Read after the win has been shown, so that its reward is in the figure and the replay's
    // price is the whole difference.
    const int gold = PlayMgr().GetPlayerGoldNum();
    // Uses up the free cards, so that the replay has to be paid for in gold.
    PlayMgr().Spend(PropItemType::FreeCard, PlayMgr().GetPlayerFree());
    Tap(LevelPlayer::kReplay);
    ASSERT_TRUE(LevelPlayer(*game).WaitForTurn());
    EXPECT_EQ(PlayMgr().selectMapId, 1);
    EXPECT_EQ(PlayMgr().selectLevelId, kLevel);
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), gold - LevelMgr().GetGameConfig(kLevel)->levelCost);

    // The level has been won before, yet a loss must lead to GameCloudView and not to the boat.
    PageMgr::ShowPage<GameResultView>(ResultOf(Outcome::fall));
    Tap(LevelPlayer::kNext);
    EXPECT_TRUE(game->Shows("GameCloudView"));
}

TEST_F(LastLevel, ThePiggyBankGetsEachWinOnceWhicheverPagePaysIt) {
    const float saved = PlayMgr().GetPiggyBankData().SaveGold;
    ShowWinPage(ResultOf(Outcome::win));
    // Turns the piggy page off for later wins, which is why the second win below goes straight to
    // the result page.
    Tap("GameResultPiggyView/ShowTog");
    WaitForPage("GameResultView");
    EXPECT_TRUE(game->Find("GameResultView/PanelArea/pigSpine"));
    // The piggy page and the result page have both shown this win, and its 120 has gone in once.
    EXPECT_EQ(PlayMgr().GetPiggyBankData().SaveGold, saved + 120);

    Tap(LevelPlayer::kReplay);
    game->Run(1);
    // A new end of the same level, so it pays again, this time from the result page: 2 × 120 =
    // 240.
    ShowWinPage(ResultOf(Outcome::win));
    EXPECT_FALSE(game->Shows("GameResultPiggyView"));
    EXPECT_EQ(PlayMgr().GetPiggyBankData().SaveGold, saved + 240);
}
