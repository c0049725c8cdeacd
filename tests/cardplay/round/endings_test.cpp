/*
 * Plays rounds through a win, a quit or the second deal of bonus time, then checks what is paid,
 * saved and shown. The table rows (rules, rain, bomb, library) are changed before the round
 * starts; after that a test acts through player and lets game advance the clock. Expected sums are
 * written out term by term: the n-th play of a link pays 10 + n, and the cards left in the stock
 * pay 100, 150, 200 and so on.
 */
#include "cardplay/card/card.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/round/game_logic.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "features/guide/guide_step.h"
#include "map/path/open_level.h"
#include "support/faces.h"
#include "support/level_test.h"

namespace {

constexpr std::string_view kQuit = "GameConfirmView/PanelArea/bottomArea/Btn_Quit";
constexpr std::string_view kHandBanner = "GameView/GameUIArea/DeskTopArea/RightArea/BombCardType";
constexpr std::string_view kGold = "GameView/GameUIArea/DeskTopArea/LeftArea/goldArea/goldBack/goldNum";
constexpr std::string_view kCountdown = "GameView/GameUIArea/DeskTopArea/MidArea/TimeProcessView";

using Ending = LevelTest;

// The first waste card comes out of the stock, so the layout gets one card more than stockLeft.
// Five cards left give a bonus of 100 + 150 + 200 + 250 + 300 = 1000, and seven give 1750.
struct WinCase {
    int stockLeft;
    int levelBonus;
    double secondsToResult;
};
class Win : public LevelTest, public testing::WithParamInterface<WinCase> {};

/// The bomb lies in the one card of the top layer, and two plays fill the bar. The fourth column has no cover.
class BonusTime : public LevelTest {
protected:
    // Returns right after the second play, so a test can still act before or during the second
    // deal. One of the stockSize cards is used up as the first waste card.
    void FillTheBar(int stockSize) {
        LayOut({4, 3, 1}, stockSize);
        bomb.bornProbality = "3,100";
        Start("5 6 7 K 9 9", "4");
        PlayCards("5 6");
    }
    // Goes on until the second deal has landed and a move is taken. The ASSERT leaves only this
    // function, not the test that called it.
    void Enter(int stockSize) {
        FillTheBar(stockSize);
        player->WaitForTurn();
        ASSERT_TRUE(PlayMgr().gameLogic->IsBombTime());
    }
};

/// A tap on the stock while the desk is dealt again: with cards left in it, or with a refill bought as the deal
/// begins.
class DrawInSecondDeal : public BonusTime, public testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(Win, CreditsItsTotalOnceHoweverFastThePlayerTapsOn) {
    const auto [stockLeft, levelBonus, secondsToResult] = GetParam();
    LayOut({4}, stockLeft + 1);
    Start("5 6 7 8", "4");
    PlayCards("5 6 7 8");  // The last play sends the stage's gold flying.
    // The result has to come within 0.05 seconds of the expected time, so a page that opens too
    // early fails just as a late one does.
    game->Run(secondsToResult - 0.05);
    EXPECT_FALSE(game->Shows("GameResultView"));
    WaitForPage("GameResultView", 0.1);

    // Plays one to four pay 11 to 14, and the fourth completes a stage worth 40. With no stock
    // left the total is therefore 90.
    const int total = 11 + 12 + 13 + 14 + 40 + levelBonus;
    EXPECT_EQ(ResultTotal(), total);
    EXPECT_EQ(PlayMgr().GetLocalLevelData(kLevel, 1)->StarNum, stockLeft < 4 ? 1 : 2) << "the stock scores too";
    player->Replay();
    player->WaitForTurn();
    // A total credited twice, or lost on leaving the result page early, would show here in the
    // next round.
    EXPECT_EQ(Gold(), kStartGold + total);
    EXPECT_EQ(CardMgr().DeskCards().size(), 4u);
    EXPECT_EQ(CardMgr().GameScore, 0);
}

INSTANTIATE_TEST_SUITE_P(Stocks, Win, testing::Values(WinCase{0, 0, 0.1}, WinCase{5, 1000, 2.6}, WinCase{7, 1750, 2.1}),
                         [](const auto& test) { return std::to_string(test.param.stockLeft); });

// The win is recorded with its Level Bonus at the last play, so every win that counts has paid one bonus.
TEST_F(Ending, AWinEndedBeforeItsResultIsKeptWithItsBonusAndAReplayPaysOnlyItsOwn) {
    LayOut({3}, 4);
    Start("5 6 7", "4");
    const int starsBefore = PlayMgr().GetPlayerTotalStar();
    PlayCards("5 6 7");
    // After 0.3 seconds the bonus is already part of the gold, while the label still holds back
    // all 450 of it. Another 1.2 seconds later the two agree.
    game->Run(0.3);
    ASSERT_FALSE(game->Shows("GameResultView")) << "the stock is still flying out";
    EXPECT_EQ(game->TextOf(kGold), GameUtil::GoldFormat(Gold() - 450)) << "the bonus shows as its cards land";
    game->Run(1.2);
    EXPECT_EQ(game->TextOf(kGold), GameUtil::GoldFormat(Gold()));
    // Restarting cuts the win off before its result page, so the sums below can only come from
    // saved progress. The player is made anew because the old one drove the game that ended.
    Restart();
    player.emplace(*game);
    const int won = Gold() - kStartGold, stars = PlayMgr().GetPlayerTotalStar() - starsBefore;
    EXPECT_GE(won, 100 + 150 + 200) << "the Level Bonus of three cards";
    EXPECT_GT(stars, 0);
    EXPECT_TRUE(PlayMgr().GetLocalLevelData(kLevel + 1, 1)) << "the next level is open";

    ShowStartPage(kLevel);
    Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
    // Dealing the same faces again makes the second win equal to the first, so gold and stars must
    // come to exactly twice the first amounts. A bonus paid late for the first win would break
    // that.
    CardMgr().cardLibs.clear();
    for (int face : Faces("5 6 7")) CardMgr().AddCardDataToCardLib({.ColorNum = face});
    CardMgr().AddControlCards(Faces("4").front());
    PlayCards("5 6 7");
    WaitForPage("GameResultView");
    EXPECT_EQ(Gold() - kStartGold, 2 * won);
    EXPECT_EQ(PlayMgr().GetPlayerTotalStar() - starsBefore, 2 * stars);
}

TEST_F(Ending, AHandOnTheLastPlayLeavesNoBannerUnderTheResult) {
    // A link that starts at stage three turns the five plays into a hand, and the fifth play also
    // clears the desk.
    rules.startLink = 3;
    LayOut({5}, 2);
    Start("5h 6 7 8 9", "4");
    PlayCards("5h 6 7 8 9");
    EXPECT_TRUE(game->Find(kHandBanner));
    WaitForPage("GameResultView");
    game->Run(4);
    EXPECT_FALSE(game->Find(kHandBanner));
}

TEST_F(Ending, AQuitCanBeCalledOffAndPaysWhatWasEarned) {
    LayOut({6}, 2);
    Start("5 6 7 8 9 K", "4 4");
    player->Draw();
    PlayCards("5");
    Tap(LevelPlayer::kEnd);
    Tap("GameConfirmView/PanelArea/bottomArea/Btn_Play");
    // The link has to survive the quit that was called off: the 5 before it and 6 7 8 after it
    // make four plays, so 11 + 12 + 13 + 14 and the stage's 40 add up to 90.
    PlayCards("6 7 8");
    player->GiveUp();
    EXPECT_EQ(ResultTotal(), 90);
    player->ReturnToMap();
    game->Run(2);
    EXPECT_EQ(Gold(), kStartGold + 90);
    // A quit pays its gold but does not move the player on to the next level.
    EXPECT_EQ(PlayMgr().playerInfo.PlayerLevelId, kLevel);
}

TEST_F(Ending, TheRedRainPaysTheStockBonusAndItsCatchAndCanBeReplayed) {
    rules.startLink = 3;
    rain.bornType = static_cast<int>(CardConfigType::shunzi);
    LayOut({5}, 3);
    Start("5h 6 7 8 9", "4");
    PlayCards("5h 6 7 8 9");  // The hand clears the desk as well.
    WaitForPage("GameRedRainView");
    // The plays give 65, the hand 700, and the two cards left in the stock 100 + 150. All of this
    // is in the gold before the rain adds its catch.
    const int beforeRain = 11 + 12 + 13 + 14 + 15 + 700 + 100 + 150;
    EXPECT_EQ(Gold(), kStartGold + beforeRain);
    EventManager::Trigger(Event::CLOSEGETREWARD, RewardFromType{});  // The level page is gone.

    player->WaitForResult();
    // The size of the catch is left open: the result must exceed what was won before the rain, and
    // the gold must agree with it.
    EXPECT_GT(ResultTotal(), beforeRain);
    EXPECT_EQ(Gold(), kStartGold + ResultTotal());
    EXPECT_EQ(PlayMgr().GetLocalLevelData(kLevel, 1)->StarNum, 3);

    player->Replay();
    ASSERT_TRUE(player->WaitForTurn());
    EXPECT_TRUE(player->Draw());
    // Three cards less the one turned at the start and the one drawn leave 1. A tap handled twice
    // would leave 0.
    EXPECT_EQ(CardMgr().handList.size(), 1u) << "one tap draws one card";
}

TEST_F(BonusTime, DealsTheDeskAgainFaceUpAndCoversItWhenTheTimeIsUp) {
    Enter(4);
    // All 4 + 3 + 1 cards are back, although two of them were played.
    ASSERT_EQ(CardMgr().DeskCards().size(), 8u);
    for (const RoundCard& card : CardMgr().DeskCards()) {
        EXPECT_FALSE(card->IsBack);
        // With every card face up, only its readiness for clicks tells an open card from a covered
        // one.
        EXPECT_NE(card.widget->isCanClick, CardMgr().IsCovered(*card.data));
    }
    // One of the four stock cards started the waste, and another was turned when the second deal
    // landed.
    EXPECT_EQ(CardMgr().handList.size(), 2u);
    EXPECT_FALSE(game->Find(LevelPlayer::kUndo));
    player->Draw();

    // The countdown lasts 20 seconds, so it is gone within 21. From then on a covered card lies on
    // its back again.
    ASSERT_TRUE(game->RunUntil([&] { return !game->Find(kCountdown); }, 21));
    for (const RoundCard& card : CardMgr().DeskCards()) EXPECT_EQ(card->IsBack, CardMgr().IsCovered(*card.data));
    // The draw is the only move since the deal, so it is all that can be undone. The refused
    // second undo must not cost gold either.
    EXPECT_TRUE(player->Undo());
    const int gold = Gold();
    EXPECT_FALSE(player->Undo()) << "not past the start of bonus time";
    EXPECT_EQ(Gold(), gold);
}

TEST_P(DrawInSecondDeal, WaitsUntilTheDealHasLanded) {
    const bool refills = GetParam();
    // A stock of one is empty once the round has started, and the draw on it raises the offer that
    // Refill needs later.
    LayOut({4, 3, 1}, refills ? 1 : 4);
    bomb.bornProbality = "3,100";
    Start("5 6 7 K 9 9", "4");
    if (refills) player->Draw();  // It brings up the refill.
    PlayCards("5 6");
    // Stops as soon as bonus time begins, while the cards are still being dealt. Enter would be
    // too late, as it waits for the landing.
    ASSERT_TRUE(game->RunUntil([] { return PlayMgr().gameLogic->IsBombTime(); }));
    if (refills) {
        ASSERT_TRUE(player->Refill());
    }

    // Counted after the refill and before the refused draw. If that tap were kept and carried out
    // later, the stock would be down by two instead of one.
    const std::size_t stock = CardMgr().handList.size();
    EXPECT_FALSE(player->Draw());
    ASSERT_TRUE(player->WaitForTurn());
    EXPECT_EQ(CardMgr().handList.size(), stock - 1) << "the landing turns one card, and only one";
}

INSTANTIATE_TEST_SUITE_P(Stocks, DrawInSecondDeal, testing::Bool(),
                         [](const auto& test) { return test.param ? "Refilled" : "Left"; });

TEST_F(BonusTime, KeepsTheWasteWhenTheStockIsEmpty) {
    // The only stock card was turned at the start, so the landing has none to turn and the 6
    // played last stays on top.
    Enter(1);
    EXPECT_EQ(CardMgr().GetCardByShowHandPeek()->ColorNum, Faces("6")[0]);
    EXPECT_TRUE(player->PlayWild());
}

TEST_F(BonusTime, AHandAddsSecondsAndStartsNoRain) {
    rules.startLink = 3;
    rain.bornType = static_cast<int>(CardConfigType::hulu);
    library = {kLevel, 8, 0, 1, "4,8"};  // two ranks
    Enter(4);
    player->Draw();
    game->Run(8);
    for (const RoundCard& card : CardMgr().DeskCards()) card->ColorNum = Faces("9")[0];
    for (int play = 0; play < 5; ++play) {
        // Faces are set play by play so that every card fits: the first is one rank above the
        // waste, and each later one repeats the rank of the card under the top. On an 8 this gives
        // 9 8 9 8 9, a hand of the kind the rain row asks for.
        const RoundCard card = CardMgr().GetDeskShowCards().front();
        card->ColorNum = FaceOf(1, play == 0 ? RankAbove(CardMgr().GetCardByShowHandPeek()->CardValue())
                                             : CardMgr().showHandList.rbegin()[1]->CardValue());
        ASSERT_TRUE(player->Play(card));
    }
    // Together with the 8 seconds before the plays this makes at least 22, more than the plain 20.
    // The 3 seconds after it go past 24.
    game->Run(14);
    EXPECT_TRUE(PlayMgr().gameLogic->IsBombTime()) << "20 seconds and 4 more";
    game->Run(3);
    EXPECT_FALSE(PlayMgr().gameLogic->IsBombTime());
}

TEST_F(BonusTime, ADealThatEndsUnderAnotherPageOpensNoSpotlight) {
    library = {kLevel, 1, 0, 1, "5,1"};  // Every card of the second deal has one face.
    weights = {kLevel, 0, 0, 100, "0", 0, 0, 100, "0"};
    FillTheBar(4);
    ASSERT_TRUE(game->RunUntil([] { return PlayMgr().gameLogic->IsBombTime(); }));
    // Marks the step as not yet taught, so an earlier showing cannot be what keeps the spotlight
    // away.
    std::erase(PlayMgr().playerInfo.GuideCompelete, static_cast<int>(GuideStep::DrawCard));
    Tap(LevelPlayer::kSettings);
    game->Run(2);
    // The step is due only once the deal has landed and nothing can be played. Without this check
    // the test could pass before that moment came.
    ASSERT_TRUE(PlayMgr().gameLogic->AcceptsPlays() && LevelPlayer::PlayableCards().empty());
    EXPECT_FALSE(game->Shows("GameGuideView")) << "the settings would take the one tap that closes it";
}

TEST_F(BonusTime, AQuitStopsTheCountdown) {
    Enter(4);
    Tap(LevelPlayer::kSettings);
    Tap("GameSettingView/BackGround/Btn_Quit");
    Tap(kQuit);
    game->Run(25);  // A flip of the destroyed cards would be a fault.
    EXPECT_FALSE(game->Find(kCountdown));
    player->Replay();
    player->WaitForTurn();
    EXPECT_FALSE(PlayMgr().gameLogic->IsBombTime());
}
