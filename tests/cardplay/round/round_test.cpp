/*
 * Checks single moves within a round: revealing cards, links and hands, undo, wild cards, refills,
 * the stock's help and the spotlights. A test sets its rows and layout, names the faces of desk
 * and stock in Start, and then compares gold, labels and the card manager's tallies. Gold reaches
 * its label with a delay, so sums are read through GoldWon or after a wait of the same length.
 * Fixed prices recur in the sums: 50 for an undo and 100 for the first wild card that is paid in
 * gold.
 */
#include "cardplay/card/card.h"
#include "cardplay/deal/game_level_manager.h"
#include "cardplay/model/game_card_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/core/log.h"
#include "features/guide/game_guid_manager.h"
#include "support/faces.h"
#include "support/level_test.h"

namespace {

constexpr std::string_view kWildLabel = "GameView/GameCardArea/HandCardArea/Image/universalNum";
constexpr std::string_view kLeaveAd = "Sandbox/Panel/Btn_Confirm";
constexpr std::string_view kLinkArea = "GameView/GameUIArea/DeskTopArea/RightArea/LinkArea/";

class Round : public LevelTest {
protected:
    /// Once the flying labels have landed.
    int GoldWon() {
        game->Run(1.1);
        return Gold() - kStartGold;
    }
    // Pairs the number of places in the current stage with the gold it pays: four for 40 in the
    // first, five for 70 in the second.
    std::pair<int, std::string> LinkBar() const {
        return {game->At(fmt::format("{}linkProcess", kLinkArea)).ChildCount(),
                game->TextOf(fmt::format("{}linkGold/linkGoldNum", kLinkArea))};
    }
};

struct UndoCase {
    std::string_view name;
    int startLink;
    int linkType;
    std::string_view desk, stock;
    /// The plays before the one that is undone, and that one: "*" is the wild card.
    std::string_view before, play;
};
void PrintTo(const UndoCase& test, std::ostream* out) {
    *out << test.name;
}
class UndoOfAPlay : public LevelTest, public testing::WithParamInterface<UndoCase> {};

}  // namespace

TEST_F(Round, ACardIsRevealedOnlyWhenItsLastCoverLeavesAndKeepsItsFace) {
    LayOut({2, 2}, 3);
    // The two masks describe the same covers from both sides: the first upper card lies on lower
    // card 1, the second on lower cards 1 and 2. Playing the 5 therefore reveals nothing, and
    // playing the 6 reveals both. They have to be changed together.
    layout.mask(2) = "1|1,2";
    layout.fmask(1) = "1,2|2";
    Start("5 6 9", "4");
    PlayCards("5");
    EXPECT_EQ(CardMgr().GetDeskShowCards().size(), 1u);
    PlayCards("6");
    const auto revealed = CardMgr().GetDeskShowCards();
    ASSERT_EQ(revealed.size(), 2u);
    EXPECT_EQ(revealed[0]->ColorNum, Faces("9")[0]);
    EXPECT_EQ(revealed[1]->ColorNum, kFallbackFace) << "the library has run dry";
    player->WaitForTurn();
    // A 9 is no neighbour of the 6 on the waste.
    EXPECT_FALSE(player->Play(revealed[0]));

    // The undo lays the 6 over both lower cards again. Playing it a second time must show the same
    // 9, not a face newly taken from the library.
    player->Undo();
    EXPECT_TRUE(revealed[0]->IsBack && !revealed[0].widget->isCanClick);
    game->Run(0.3);
    PlayCards("6");
    EXPECT_EQ(revealed[0]->ColorNum, Faces("9")[0]);
}

TEST_F(Round, LinkStagesPayAndALoopingLinkStartsOver) {
    rules.linkLoop = "TRUE";
    LayOut({5, 5, 5}, 3);
    Start("2 3 4 5 6 7 8 9 T J Q K A 2 8", "A");
    PlayCards("2 3 4 5");
    game->Run(0.7);
    // The flying label carries the stage's 40 alone, without the 11 to 14 of the plays.
    EXPECT_EQ(game->TextOf("GameView/GameUIArea/GameGold/goldNum"), "40");
    EXPECT_EQ(GoldWon(), 11 + 12 + 13 + 14 + 40);
    EXPECT_EQ(LinkBar(), std::pair(5, std::string("70")));

    player->Undo();
    // The undo takes back the fourth play's 14 and the stage's 40 and costs 50, which leaves 36 -
    // 50 = -14.
    EXPECT_EQ(GoldWon(), 11 + 12 + 13 - 50);
    EXPECT_EQ(LinkBar(), std::pair(4, std::string("40")));

    PlayCards("5 6 7 8 9 T");
    EXPECT_EQ(CardMgr().linkStep, LinkStep::three);
    PlayCards("J Q K A 2");
    // Fourteen plays count, and the n-th pays 10 + n: 140 + 105 = 245. With 40 and 70 for the
    // stages, 500 for the hand and 50 off for the undo, that makes 805. As the link loops, the bar
    // is back at the first stage.
    EXPECT_EQ(GoldWon(), 14 * 10 + 14 * 15 / 2 + 40 + 70 + 500 - 50);
    EXPECT_EQ(LinkBar(), std::pair(4, std::string("40")));
}

TEST_P(UndoOfAPlay, LeavesEveryTallyAsARoundWithoutItWouldHaveIt) {
    const UndoCase& test = GetParam();
    rules.startLink = test.startLink;
    rules.linkType = test.linkType;
    LayOut({6}, 3);
    // The one undo item pays for the undo, so its price cannot blur the comparison of gold.
    Start(test.desk, test.stock, [](PreparedSave& save) { save.player.PlayerBackCard = 1; });
    PlayCards(test.before);
    const auto tallies = [this] {
        game->Run(1.1);  // Until the gold of stages and hands has landed.
        const GameCardManager& cards = CardMgr();
        return std::tuple(Gold(), cards.BondsGold, cards.ResultDelCardGold, cards.ResultLinkGold,
                          cards.ResultCardTypeGold, cards.GameScore, cards.ResultLinkScore, cards.ResultCardTypeScore);
    };
    const auto without = tallies();
    if (test.play == "*") {
        ASSERT_TRUE(player->PlayWild());
    } else {
        PlayCards(test.play);
    }
    ASSERT_TRUE(player->Undo());
    EXPECT_EQ(tallies(), without);
}

// Each case undoes a move with other effects: a plain play, the fourth play that completes a
// stage, the fifth that completes a hand, and a wild card that is paid in gold.
INSTANTIATE_TEST_SUITE_P(Plays, UndoOfAPlay,
                         testing::Values(UndoCase{"DeskPlay", 1, 2, "5 6 7 8 9 2", "4", "5 6", "7"},
                                         UndoCase{"StageOne", 1, 2, "5 6 7 8 9 2", "4", "5 6 7", "8"},
                                         UndoCase{"KeptHand", 3, 1, "Ts Js Qs Ks As 2", "9", "Ts Js Qs Ks", "As"},
                                         UndoCase{"Wild", 1, 2, "5 6 7 8 9 2", "4", "5", "*"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Round, AKeptLinkMakesAHandOfEveryFurtherPlayUntilADraw) {
    rules.startLink = 3;
    // With this link type a finished hand stays in the link, so after the first five plays a
    // single further play is enough for the next hand.
    rules.linkType = 1;
    LayOut({9}, 3);
    Start("Ts Js Qs Ks As 2h 7 9 4", "9 8");
    PlayCards("Ts Js Qs Ks As");
    EXPECT_EQ(CardMgr().ResultCardTypeGold, 900);
    PlayCards("2h");
    EXPECT_EQ(CardMgr().ResultCardTypeGold, 900 + 700);
    player->PlayWild();
    PlayCards("7");
    EXPECT_EQ(CardMgr().ResultCardTypeGold, 900 + 700 + 500) << "no hand pays like a run";
    EXPECT_EQ(CardMgr().ResultCardTypeScore, 5000 + 3000) << "but scores nothing";
    // The draw turns the 8, on which the 9 fits. It also breaks the link, so the 9 is then its
    // only card.
    player->Draw();
    PlayCards("9");
    EXPECT_EQ(CardMgr().GetLinkCard(), Faces("9"));
}

TEST_F(Round, WildCardsCostItemsFirstAndAnUndoReturnsWhatWasPaid) {
    Start("2 4 6 8 T", "K", [](PreparedSave& save) { save.player.PlayerUniversal = 1; });
    EXPECT_EQ(game->TextOf(kWildLabel), "X1");
    player->PlayWild();
    EXPECT_FALSE(player->PlayWild()) << "not on another wild card";
    // Once the item is used up, the label changes from the number of items to the price of the
    // next wild card.
    EXPECT_EQ(game->TextOf(kWildLabel), "100");
    PlayCards("2");
    player->PlayWild();
    EXPECT_EQ(GoldWon(), 11 - 100);
    EXPECT_EQ(game->TextOf(kWildLabel), "200");

    // Items that arrive now must not turn the gold that was paid into an item.
    PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddPlayerUniversal(change, 2); });
    EventManager::Trigger(Event::CLOSEGETREWARD, RewardFromType{});
    player->Undo();
    // The undo returns the 100 that was paid and costs 50, so 11 - 50 remains. The two new items
    // stay two.
    EXPECT_EQ(GoldWon(), 11 - 50);
    EXPECT_EQ(game->TextOf(kWildLabel), "X2");
}

TEST_F(Round, RefillsCostAnItemThenRisingGoldAndTheShopOpensWhenItIsShort) {
    progress.gold = 550;
    // The only stock card is turned at the start, and the 7 does not fit on an ace, so the desk
    // stays and further cards must come from refills.
    LayOut({1}, 1);
    Start("7", "A A A A A A A A A A A A A A A A", [](PreparedSave& save) { save.player.PlayerAddFive = 1; });
    // The item pays for the first five cards, then the gold falls by 200 and by 300. The fourth
    // refill meets only 50, opens the shop and takes nothing.
    for (int goldLeft : {550, 350, 50}) {
        ASSERT_TRUE(player->Refill());
        EXPECT_EQ(Gold(), goldLeft);
        for (int card = 0; card < 5; ++card) ASSERT_TRUE(player->Draw());
        EXPECT_FALSE(player->Draw()) << "one tap too many buys nothing";
    }
    EXPECT_FALSE(player->Refill());
    EXPECT_TRUE(game->Shows("GameShopView"));
    EXPECT_EQ(Gold(), 50);
}

TEST_F(Round, ATurnAfterARefillWaitsUntilItsCardsAreDealt) {
    LayOut({1}, 1);
    Start("7", "A A A A A A");
    player->Draw();
    game->Run(0.3);  // The offer rises.
    Tap(LevelPlayer::kRefill);
    // The list already holds the five cards while they are still being dealt on screen, so its
    // size does not tell whether a draw would be taken.
    ASSERT_EQ(CardMgr().handList.size(), 5u);
    ASSERT_TRUE(player->WaitForTurn());
    EXPECT_TRUE(player->MakeMove()) << "the draw is taken";
}

TEST_F(Round, AnAdGivesThreeCardsForNothing) {
    LayOut({1}, 1);
    Start("7", "A");
    PlayMgr().selectMapId = 2;  // The first island offers no ads, and nor do a player's first days.
    PlayMgr().IsShowCostAD = true;
    player->Draw();
    game->Run(0.3);
    Tap(fmt::format("{}/Btn_AddInterCard", LevelPlayer::kRefill));
    ASSERT_TRUE(game->RunUntil([&] { return game->CanTap(kLeaveAd); }, 40));
    Tap(kLeaveAd);
    EXPECT_EQ(GoldWon(), 0);
    EXPECT_EQ(CardMgr().handList.size(), 3u);

    // The three cards count as one step, and a single undo empties the stock.
    EXPECT_TRUE(player->Undo());
    EXPECT_TRUE(CardMgr().handList.empty());
    EXPECT_TRUE(player->Refill()) << "the empty stock brings the offer back";
}

TEST_F(Round, ADragPlaysItsCardOnce) {
    Start("5 9 9 9 9 4", "4");
    game->Run(0.5);
    const engine::Vec2 card = Driver::CentreOf(LevelPlayer::PlayableCards().at(0).widget->GetNode());
    game->Press(card);
    game->Move(card + engine::Vec2(0, 30));
    game->Move(card + engine::Vec2(0, 60));
    // The card is played while the pointer is still down. Neither the second move nor the release
    // may play it again, so the gold stays at 11.
    EXPECT_EQ(CardMgr().GameStep, 1);
    game->Release();
    EXPECT_EQ(GoldWon(), 11);
}

TEST_F(Round, TheStockOpensWithABlankAtABreakAndHelpsMoreWithEachFruitlessDraw) {
    library.interNum = 3;
    weights = {kLevel, 100, 0, 40, "5", 0, 0, 0, "0"};
    LayOut({2}, 4);
    // No faces are named for the stock here, so they follow from the library and weights rows.
    Start("7 7");
    EXPECT_TRUE(LevelPlayer::PlayableCards().empty());
    player->Draw();
    EXPECT_FALSE(LevelPlayer::PlayableCards().empty());
    EXPECT_EQ(LevelMgr().s3, 30);
    player->Draw();
    EXPECT_EQ(LevelMgr().s3, 30) << "a missed play starts the drift over";
    PlayCards("7");
    // A play sets s3 back to the 40 of the weights row, from which the draws had lowered it.
    EXPECT_EQ(LevelMgr().s3, 40);
}

TEST_F(Round, ALevelThatCannotBeBuiltIsRefusedBeforeItIsPaid) {
    // The level needs a price, or unchanged gold would prove nothing about the order of checking
    // and paying.
    rules.levelCost = 300;
    // One angle is too few for a layer with a second card, and the log entry has to name that card
    // and its row.
    layout.rota(2) = "0";
    OpenStartPage();
    Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
    EXPECT_EQ(Gold(), kStartGold);
    EXPECT_THAT(game->Pages(), testing::IsSupersetOf({"GameStartView", "TipView"}));
    const auto namesTheRow = testing::HasSubstr("HeldraMapData row 4: card 2 has no angle");
    EXPECT_THAT(engine::RecentLog(), testing::Contains(testing::Field(&engine::LogEntry::text, namesTheRow)));
}

TEST_F(Round, ALevelWithoutADeskStartsAndCanBeLeft) {
    // An empty desk must not pass for a cleared one: the round takes a draw and ends only when it
    // is given up.
    LayOut({}, 2);
    Start();
    player->Draw();
    player->GiveUp();
    EXPECT_TRUE(game->Shows("GameResultView"));
}

TEST_F(Round, ADrawThatOpensOneSpotlightDoesNotMakeAnotherCurrent) {
    progress.tutorial = true;
    // A 5 fits on the opening 4. Drawing the K passes that play up and leaves none, which suits
    // the Undo and the DrawCard step at the same moment. Only DrawCard may become current, and the
    // count of undo items stays 0.
    Start("5 5 5 5 5", "4 K Q", [](PreparedSave& save) {
        std::erase(save.player.GuideCompelete, static_cast<int>(GuideStep::DrawCard));
        save.player.PlayerFirstAnalyticsData->UseFallBack = false;
    });
    ASSERT_TRUE(GameUtil::CheckCurLevelIsGuide(GuideStep::Undo, kLevel));
    player->Draw();  // It misses a play and leaves none.
    EXPECT_EQ(GuideMgr().CurGuideStep, GuideStep::DrawCard);
    EXPECT_EQ(PlayMgr().GetPlayerBackCard(), 0);
    player->Draw();
    EXPECT_FALSE(game->Shows("GameGuideView"));
}
