/*
 * Plays the betting page through its buttons and accounts for each piece of gold. The fixture
 * replaces the tables so that the day and the payouts won so far decide a bet, not chance. SitDown
 * puts the day into the save and opens the page, Bet taps and waits for the card, and Record gives
 * the live data, which a test may also change to force the next outcome. A bet is paid from the
 * player's gold, a win turns the pot into the next stake, and the pot returns to the gold when it
 * is taken or the page is left.
 */
#include <climits>

#include "cardplay/card/card.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/live_features_test.h"
#include "map/pk/bet_buttons.h"

using namespace testing;

/// Day 1 wins until payouts of 4 have been won, and then loses; day 2 always wins. The base stake is 100, the
/// jackpot half of the losses, and the period three days.
class PkPage : public LiveFeaturesTest {
protected:
    const std::string kEntry = kIsland + "ComponentRightArea/KingItem";
    const std::string kTable = "GameKingView/BackGround/";
    const std::string kRed = kTable + "BottomArea/Bpart/bRedBtn";
    const std::string kSpades = kTable + "BottomArea/Apart/blackBtn";
    const std::string kRaise = kTable + "CenterArea/betBtn";
    const std::string kTakePot = kTable + "BottomArea/takeBtn";
    const std::string kClose = kTable + "closeBtn";
    const std::string kLost = "GameKingView/RankArea/loseText";
    const std::string kDialog = "GameCommonView/BackGround/";

    // The chances in these rows are 0 or 100, which makes the outcomes certain. Day 1 has 5 rounds
    // and a limit of 4, day 2 has 40 rounds and a limit of 1000. The replacement happens in the
    // constructor, ahead of any launch.
    PkPage() {
        ReplaceAsset("Data/HeldraKingDataConfig.tsv",
                     "id\tmulLimit\topenFunc\ttotalNum\tstartCard\twinMulLimit\tnoPassPro\tpassPro\n"
                     "1\t1,2,5\tB\t5\t107\t4\t100|0\t0|100\n"
                     "2\t1,2,5\tA,B,C,D\t40\tnull\t1000\t100|0\t0|100\n"
                     "3\t1\tA\t1\tnull\t0\t0|0\t0|0\n");
        ReplaceAsset("Data/HeldraConstConfig.tsv",
                     "id\tconstValue\n1\t8\n2\t10\n3\t300&1,1\n4\t7\n5\t3|1,7\n6\t100\n"
                     "7\t50,50*1000*1,1*5*100*10,10|0*5000*500\n8\t12\n9\tS:1|A:2|D:16\n10\t5000|1|4320\n"
                     "11\t4\n12\t4,4,3|3,60\n13\t2\n");
    }

    void SitDown(int gold, int day = 1) {
        LaunchAt({.level = 16, .gold = gold}, [day](PreparedSave& save) { save.game.KingPKData->DayId = day; });
        Tap(kEntry);
    }

    // The pause after each tap lets the card land before the next one. A test that needs the card
    // still in flight uses Tap instead.
    void Bet(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap(button);
            game->Run(0.6);
        }
    }

    // A reference to the live record, so writing to WinMul changes how the next bet ends.
    static HeldraPlayerKingData& Record() { return PlayMgr().GetKingPkData(); }
    std::string Stake() const { return game->TextOf(kTable + "TopArea/showGoldPart/putGold"); }
    std::vector<engine::Node*> Cards() const { return game->At(kTable + "CenterArea/createCardArea").Children(); }
    // The newest card is the last child of the row.
    int ShownSuit() const { return SuitOf(Cards().back()->Get<Card>().CardData->ColorNum); }
    // Lamps are numbered from 1 and light up with the wins: after two of them lamp 2 is lit and
    // lamp 3 is not.
    bool IsLit(int lamp) const {
        return game->Find(kTable + "TopArea/rewardProessPart/processItem" + std::to_string(lamp) + "/light");
    }
};

TEST_F(PkPage, WinsGrowThePotALossKeepsItAndTakingPaysIt) {
    SitDown(10000);
    EXPECT_FALSE(game->CanTap(kTakePot));
    Tap(kRaise);
    EXPECT_EQ(Stake(), "200 X?");
    Bet(kRed);
    EXPECT_EQ(game->TextOf("TipView/bg/TitleText"), "Win !!!");
    // Suits 2 and 4 are the red ones, so a win on red must show one of them, and the loss further
    // down a black 1 or 3.
    EXPECT_THAT(ShownSuit(), AnyOf(2, 4));
    EXPECT_EQ(game->TextOf(kRaise + "/mulNum"), "X1");
    Bet(kRed);
    game->Run(0.5);
    Bet(kRed);
    EXPECT_EQ(game->TextOf("TipView/bg/TitleText"), "Fail !!!") << "the end of the last toast must not take this one";
    EXPECT_THAT(ShownSuit(), AnyOf(1, 3));
    EXPECT_EQ(std::tuple(Stake(), game->TextOf(kLost), IsLit(2), IsLit(3)), std::tuple("800 X?", "800", true, false));
    // The stakes are 200, then the pots of 400 and 800. Two doubled payouts reach the limit of 4,
    // so the third bet loses, yet the pot of 800 stays.
    EXPECT_EQ(Gold(), 10000 - 200 - 400 - 800);

    Tap(kTakePot);
    TakeReward();
    game->Run(0.5);
    // 10000 - 1400 leaves 8600, and the pot of 800 brings it to 9,400.
    EXPECT_EQ(game->TextOf("GameKingView/goldArea/goldBack/goldNum"), "9,400");
    EXPECT_EQ(std::tuple(Stake(), game->TextOf(kLost), IsLit(1)), std::tuple("100 X?", "0", false));
    EXPECT_THAT(Cards(), SizeIs(1));
    EXPECT_FALSE(game->CanTap(kTakePot));
    EXPECT_EQ(Record().KingWinGold, 400 + 800);
}

TEST_F(PkPage, TheSeventhWinPaysThePotAndAShareOfTheLosses) {
    SitDown(100000, 2);
    Bet(kRed, 6);
    // Puts the payouts at the day's limit of 1000, so that the next two bets lose. Each costs the
    // pot of 6400, so the losses are 12800.
    Record().WinMul = 1000;
    Bet(kRed, 2);
    ASSERT_THAT(Cards(), SizeIs(1)) << "the ninth card starts a new row";
    EXPECT_EQ(Cards().front()->Position().x, 518);
    // Takes the payouts below the limit again, so that the next bet is the seventh win.
    Record().WinMul = 0;
    const int before = Gold();
    Bet(kRed);
    TakeReward();
    // The stake of 6400 doubles to 12800, and the jackpot adds half of the losses, another 6400.
    EXPECT_EQ(Gold(), before - 6400 + 12800 + 6400);
    // The seven payouts run from 200 to 12800 and add up to 25400; the share of the losses comes
    // on top.
    EXPECT_EQ(Record().KingWinGold, 25400 + 6400);
    Bet(kRed);
    // The round has started over: a first win on the base stake of 100 leaves 200.
    EXPECT_EQ(Stake(), "200 X?");
}

TEST_F(PkPage, EachClosedBetShowsItsOwnLockAndNoPayoutAndTakesNoTap) {
    SitDown(10000);
    for (const pk::BetButton& bet : pk::kBetButtons) {
        const std::string bets = kTable + "BottomArea/";
        const std::string button = bets + std::string(bet.path);
        const bool open = bet.path.starts_with("Bpart");  // The first day offers the colours alone.
        EXPECT_EQ(game->CanTap(button), open) << bet.path;
        EXPECT_EQ(game->Find(button + "/payout") != nullptr, open) << bet.path;
        // Not each bet has a text for its odds; those without one have an empty path.
        if (!bet.odds.empty()) {
            EXPECT_EQ(game->Find(bets + std::string(bet.odds)) != nullptr, open) << bet.odds;
        }
        if (open) continue;
        const engine::Rect lock = game->At(button + "/closed/lock").WorldBounds();
        // The intersection equals the lock itself only when the lock lies wholly within its
        // button.
        EXPECT_EQ(lock.Intersection(game->At(button).WorldBounds()), lock) << bet.path << ": its lock is not on it";
    }
}

TEST_F(PkPage, ACardTakenBackBeforeItLandsLeavesFaceDownShowingTheBonusBack) {
    SitDown(10000);
    // Tapped without the pause of Bet, so the card is still on its way when the pot is taken.
    Tap(kRed);
    const engine::Handle<Card> card = Cards().back()->Get<Card>();
    EXPECT_THAT(card->cardBack->GetSprite()->path, EndsWith("p_bonus"));
    Tap(kTakePot);
    bool showedItsFace = false;
    // Looks at the card during the run until it is gone. The handle turns null with it, so it is
    // tested before the face is read.
    ASSERT_TRUE(game->RunUntil([&] {
        showedItsFace = showedItsFace || (card && card->cardColor->GetNode().IsActive());
        return !card;
    }));
    EXPECT_FALSE(showedItsFace);
}

TEST_F(PkPage, TooLittleGoldOpensTheShopAndTheMultiplierStaysInItsList) {
    SitDown(150);
    Tap(kRaise);
    // A stake of 200 is more than the 150 at hand, so the shop opens and no round is counted.
    // Tried several times, as one refusal might not push the multiplier past the start of its
    // list.
    for (int i = 0; i < 4; ++i) {
        Tap(kRed);
        Tap("GameShopView/AdaptScreen/Btn_Close");
    }
    EXPECT_EQ(std::tuple(Gold(), Record().PlayNum), std::tuple(150, 0));
    // The first raise gives 200 once more, so the refusals have left the multiplier at 1. From
    // there it goes to 2, to 5 and round to 1.
    for (const char* stake : {"200 X?", "500 X?", "100 X?"}) {
        Tap(kRaise);
        EXPECT_EQ(Stake(), stake);
    }
}

TEST_F(PkPage, AHugePotNeverBecomesAStakeThatPays) {
    SitDown(INT_MAX, 2);
    // Two raises make the multiplier 5 and a win on spades pays four times, so the pot grows
    // twentyfold: 2000, 40000, 800000, 16 million, 320 million. The sixth would be 6.4 billion and
    // stops at INT_MAX.
    for (int round = 0; round < 6; ++round) {
        Bet(kRaise, 2);
        Bet(kSpades);
    }
    EXPECT_EQ(Stake(), "2147483647 X?");
    const int before = Gold();
    // Twice the pot does not fit in an int. The stake must stay above the roughly 463 million
    // left, and not wrap round to something that can be paid.
    Tap(kRaise);
    Tap(kSpades);
    Tap("GameShopView/AdaptScreen/Btn_Close");
    EXPECT_EQ(Gold(), before);
    Tap(kTakePot);
    // The gold left plus the pot would also pass the largest int, so both sums stop there.
    EXPECT_EQ(std::tuple(Gold(), Record().KingWinGold), std::tuple(INT_MAX, INT_MAX));
}

TEST_F(PkPage, LeavingPaysThePotAndTheIslandsDotsCountAgain) {
    LaunchAt({.level = 16, .gold = 1000, .items = 3});
    const std::string wheel = kIsland + "Btn_LuckRoll";
    const std::string tickets = DotOf(wheel);
    ASSERT_NE(tickets, "");
    Tap(kEntry);
    // Nothing is at stake yet, so the page closes without asking.
    Tap(kClose);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView"));
    EXPECT_EQ(DotOf(wheel), tickets);

    Tap(kEntry);
    Bet(kRed);
    Tap(kClose);
    Tap(kDialog + "two/Btn_Continue");
    // The first answer was to go on playing, so the page has to be closed a second time.
    Tap(kClose);
    Tap(kDialog + "two/Btn_Quit");
    TakeReward();
    EXPECT_FALSE(game->Shows("GameKingView"));
    // A bet of 100 was won and its pot of 200 paid on leaving: 1000 - 100 + 200.
    EXPECT_EQ(Gold(), 1100);
    EXPECT_EQ(DotOf(wheel), tickets);
}

TEST_F(PkPage, ADaysRoundsRunOutAndOnlyALaterDateBringsTheNextDay) {
    SitDown(10000);
    EXPECT_FALSE(game->CanTap(kSpades));
    Bet(kRed, 5);
    // The skips add up, so the clock stands 1 hour after the start, then 47 hours before it, then
    // at 1 hour again. Setting it back and forth must not bring a new day.
    for (const double hoursLater : {1, -48, 48}) {
        game->Skip(hoursLater * kHour);
        Restart();
        Tap(kEntry);
        Tap(kRed);
        EXPECT_EQ(game->TextOf(kDialog + "CenterArea/commonTxt"), "Not Play Number");
        EXPECT_EQ(std::tuple(Record().DayId, Record().PlayNum), std::tuple(1, 5));
    }
    // Closes the message left by the last round of the loop.
    Tap(kDialog + "Btn_Ok");
    Tap(kRaise);
    // The day's own list of 1,2,5 would give 200 after one raise.
    EXPECT_EQ(Stake(), "700 X?") << "the multipliers of a late visit";

    Tap(kClose);
    game->Skip(2 * kDay);
    Tap(kEntry);
    Bet(kSpades);
    Restart();
    // Two days have gone by, but the game moves on by a single one. The one bet on spades counts
    // as a round and pays 4, and the restart shows that this was saved.
    EXPECT_EQ(std::tuple(Record().DayId, Record().PlayNum, Record().WinMul), std::tuple(2, 1, 4));
    EXPECT_EQ(game->TextOf(kEntry + "/timeObj/Image/time"), "02d 23h") << "a new day renews the period";
}

TEST_F(PkPage, TheButtonCountsDownAndGoesWithThePeriod) {
    LaunchAt(kPlayer);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The last digit is left open below, as the
    // clock may move on during the frame.
    game->Skip(TaskMgr().GetKingPkRemainTime() - 3725);
    game->RunFrames(1);
    EXPECT_THAT(game->TextOf(kEntry + "/timeObj/Image/time"), StartsWith("01:02:0"));
    game->Skip(3725);
    game->RunFrames(2);
    EXPECT_FALSE(game->Find(kEntry));
    Restart();
    EXPECT_FALSE(game->Find(kEntry));
}

TEST_F(PkPage, ThePoolDriftsAndTheLeaderboardFollowsTheWinnings) {
    const std::string rows = "GameKingView/RankArea/rankScroll/Viewport/Content";
    const auto isInView = [&](const std::string& row) {
        return game->At("GameKingView/RankArea/rankScroll").ContainsWorldPoint(game->At(row).WorldPosition());
    };
    SitDown(1000);
    game->Run(5.5);
    // The pool has made one step of 10 percent by now, from 1000 to 1,100.
    EXPECT_EQ(game->TextOf(kTable + "TopArea/box/saveGold"), "1,100");
    // The tiers S:1|A:2|D:16 make 19 robots, so the player without winnings has the twentieth row,
    // which is index 19.
    EXPECT_TRUE(isInView(InRow(rows, 19, "my")));
    EXPECT_THAT(game->At(InRow(rows, 0, "rankId")).Get<engine::Image>().GetSprite()->path, EndsWith("number1"));

    Bet(kRed);
    game->Run(57);
    EXPECT_EQ(game->At(rows).ChildCount(), 20);
    // The win of 200 leaves three robots above the player and sixteen below, and the list has
    // scrolled along.
    EXPECT_TRUE(isInView(InRow(rows, 3, "my")));
    EXPECT_EQ(game->TextOf(InRow(rows, 3, "rankInfo/goldArea/gold")), "200");

    Tap(kTakePot);
    TakeReward();
    Tap(kClose);
    const int pool = Record().KingJPChangeGold;
    // Longer than the pool takes for a step while the page is open. With the page closed it must
    // not move.
    game->Run(6);
    Restart();
    EXPECT_EQ(Record().KingJPChangeGold, pool);
}

namespace {

/// A window of the given shape, in pixels.
class PkLeaderboard : public PkPage, public WithParamInterface<std::pair<float, float>> {};

// Calls `visit` for a node before its children. A hidden node ends the walk for all below it, and
// empty texts are left out.
void VisitShownTexts(engine::Node& node, const std::function<void(engine::Node&, engine::Text&)>& visit) {
    if (!node.IsActiveSelf()) return;
    if (auto* text = node.TryGet<engine::Text>(); text && !text->GetText().empty()) visit(node, *text);
    for (engine::Node* child : node.Children()) VisitShownTexts(*child, visit);
}

}  // namespace

TEST_P(PkLeaderboard, KeepsItsTypeReadableForTheLongestName) {
    // Set before the launch, so that the game starts with a window of this shape.
    config.windowSize = {GetParam().first, GetParam().second};
    LaunchAt({.level = 16, .gold = 1000}, [](PreparedSave& save) { save.player.PlayerName = std::string(40, 'W'); });
    Tap(kEntry);
    game->RunFrames(1);
    int texts = 0;
    VisitShownTexts(game->At("GameKingView/RankArea"), [&](engine::Node& node, engine::Text& text) {
        ++texts;
        // The font size times the length of the transformed y axis gives the size as shown, with
        // the scales of the parents included and independent of rotation.
        const float height = text.ShownFontSize() * glm::length(node.WorldTransform().yAxis);
        EXPECT_GE(height, 28 - 0.01f) << node.Name() << " \"" << text.GetText() << "\"";
    });
    // The size check says nothing if no text was visited, so more than two for each of the 20 rows
    // must have been found.
    EXPECT_GT(texts, 20 * 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PkLeaderboard,
                         Values(std::pair(1024.f, 768.f), std::pair(1920.f, 1080.f), std::pair(2520.f, 1080.f)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });
