/*
 * Checks the level page and its widgets: the star bar, the countdown, card moves, the gas bar,
 * bonus seconds and the developer panels. The bar's width is a plain calculation, the countdown
 * runs on a bare node, and the rest plays in a laid-out level, by touches, by events or by calls
 * on the page itself.
 */
#include "cardplay/card/card.h"
#include "cardplay/level_page/game_time_process.h"
#include "cardplay/level_page/game_view.h"
#include "cardplay/level_page/star_bar.h"
#include "cardplay/model/game_card_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/level_test.h"

using namespace engine;

namespace {

class LevelPage : public LevelTest {
protected:
    static GameView& Page() { return *PlayMgr().gameView; }
};

using Countdown = GameTest;

}  // namespace

TEST(StarBar, FillsAThirdForEachThreshold) {
    // Each third of 321 is 107 wide, however far apart its thresholds are. 225 is halfway from 200
    // to 250, so it gives 214 + 53.5 = 267.5. Scores past the last threshold stay at the full
    // width.
    const std::pair<float, float> cases[] = {{0, 0},     {50, 53.5f},   {100, 107}, {150, 160.5f},
                                             {200, 214}, {225, 267.5f}, {250, 321}, {9000, 321}};
    for (const auto& [score, width] : cases) EXPECT_FLOAT_EQ(StarBarWidth(score, {100, 200, 250}, 321), width) << score;
}

TEST_F(Countdown, CountsWholeSecondsTakesExtraTimeUpToItsTotalAndEndsOnce) {
    StartEngine();
    GameTimeProcess& bar = GameUtil::AddTimeProcess(Node::Create("area"));
    const auto& label = bar.GetNode().Get<Text>("timeIcon/timeText");
    int calls = 0;
    bar.InitProcessInfo(62, [&] { ++calls; });
    game->Run(2);
    EXPECT_EQ(label.GetText(), "01:02") << "not started";

    bar.SetIsStart(true);
    game->Run(4.5);
    // Four whole seconds of the 4.5 have counted: 62 - 4 = 58.
    EXPECT_EQ(label.GetText(), "00:58");
    // The extra 100 seconds stop at the total of 62, so a second later the label reads 01:01 and
    // not 02:37 or so.
    bar.UpdateTime(100);
    game->Run(1);
    EXPECT_EQ(label.GetText(), "01:01");
    // This leaves about 2 seconds, so the end must not have come yet; the 10 seconds after it
    // would show up a second call.
    game->Run(59);
    EXPECT_EQ(calls, 0);
    game->Run(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(LevelPage, ADragPlaysACardAndAnyCardOfTheStockDraws) {
    LayOut({2}, 9);
    Start("5 K", "4");
    const Vec2 card = Driver::CentreOf(*CardMgr().DeskCards().front().widget->rect);
    game->Press(card);
    game->Move(card + Vec2(0, 60));
    // The card is still on the desk while it is held: the release plays it, not the movement.
    EXPECT_EQ(CardMgr().DeskCards().size(), 1u);
    game->Release();

    // Draws take the back of handList, so a touch beside the front card shows that the whole row
    // of the stock answers.
    game->TapAt(Driver::CentreOf(*CardMgr().handList.front().widget->rect) - Vec2(70, 0));
    EXPECT_EQ(CardMgr().handList.size(), 7u);
}

TEST_F(LevelPage, CardsEndInTheirPlacesHoweverFastMovesAreTakenBack) {
    LayOut({2}, 4);
    Start("5 K", "4 9");
    const RoundCard played = CardMgr().DeskCards().front();
    const RoundCard drawn = CardMgr().handList.back();
    const auto raise = [&](EventKey<> key) {
        // Three frames are too few for a card to arrive, so each event catches the move before it
        // in flight.
        game->RunFrames(3);
        EventManager::Trigger(key);
    };
    ASSERT_TRUE(player->Play(played));
    for (int round = 0; round < 2; ++round) {
        raise(Event::HANDCARDAREACLICK);
        raise(Event::FALLBACKCLICK);
    }
    // The loop has taken back both of its draws, so this last step takes back the play, and both
    // cards are home again.
    raise(Event::FALLBACKCLICK);
    game->Run(1);

    for (const auto& [card, place] : {std::pair(played, played->CardSourcePos), std::pair(drawn, Vec2())}) {
        const Node& node = *card.widget->rect;
        EXPECT_LT(glm::distance(node.Position(), place), 0.01f);
        EXPECT_EQ(node.Scale(), Vec2(1));
        // The remainder is the distance to the nearest whole turn, so a card that ends at 360
        // degrees counts as upright.
        EXPECT_NEAR(std::remainder(node.Angle(), 360), 0, 0.01);
    }
    EXPECT_EQ(drawn.widget->rect->Parent(), &game->At(LevelPlayer::kStock));
    EXPECT_FALSE(drawn.widget->cardColor->GetNode().IsActive());
}

TEST_F(LevelPage, TheGasBarNeverDrainsBelowItsStartAndIsFullWhenItsPartsSumToOne) {
    Start();
    Page().ShowBombProcess(true);
    Page().UpdateBombProcess(0.2f);
    // This must leave the bar at its start of 0.2. From there 40 steps of 0.02 make exactly 1;
    // from 0.1 they would end at 0.9 and the bar would not fill.
    Page().UpdateBombProcess(-0.1f);
    for (int play = 1; play <= 40; ++play) {
        EXPECT_FALSE(game->Find("GameView/BoundsTime")) << play;
        // Adding 0.02f forty times can miss the sum by a rounding error, and the bar has to count
        // as full all the same.
        Page().UpdateBombProcess(0.02f);
    }
    EXPECT_TRUE(game->Find("GameView/BoundsTime"));

    Page().Clear();
    // Once the page is cleared, the time limit that the full bar began must not end the level.
    EXPECT_FALSE(game->RunUntil([&] { return game->Shows("GameCloudView"); }, 3));
}

TEST_F(LevelPage, ABonusHandAddsItsSecondsTimesItsCountUnlessTheyHaveTwoDigits) {
    bomb.hjTime = 12;
    bomb.szTime = 3;
    Start();
    std::vector<int> added;
    EventManager::Add(Event::ADDBOMBTIME, Page(), [&](int seconds) { added.push_back(seconds); });
    Page().UpdateBombCardTypeInfo(CardConfigType::huangjia, 4);
    Page().UpdateBombCardTypeInfo(CardConfigType::shunzi, 3);
    Page().UpdateBombCardTypeInfo(CardConfigType::none, 1);
    // 3 × 3 gives 9 as it is, 12 × 4 = 48 has two digits and comes out as 10, and no hand gives 0.
    EXPECT_THAT(added, testing::ElementsAre(10, 9, 0));
}

TEST_F(LevelPage, TheDeveloperPanelsListTheLibraryAndTheChoiceOfEachStockCard) {
    OpenStartPage();
    // Set before Play, because the panels are wanted on the level page that this tap opens.
    HeldraCenter::GetInstance().TESTOPEN = true;
    Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
    player->WaitForTurn();
    const auto countAt = [&](const std::string& list) {
        return game->At("GameView/GameUIArea/" + list + "/Viewport/Content").ChildCount();
    };
    // One entry for each card and one for each break between groups.
    EXPECT_EQ(countAt("DeskTopArea/TestScroll"), library.totalNum + library.interNum);
    EXPECT_EQ(countAt("selectPanel/Scroll View"), 3) << "two groups, and the run that fills up";
    EXPECT_NE(game->TextOf("GameView/GameUIArea/DeskBottomArea/HandContruTxt"), "");
}
