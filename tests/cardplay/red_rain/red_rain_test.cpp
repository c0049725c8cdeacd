/*
 * Checks the red rain from its waves to its payout. RainWaves is tested alone over many waves; the
 * page tests reach the rain by clearing a desk, catch cards by tapping them, and then check where
 * the cards come to lie and what they pay.
 */
#include <set>

#include "cardplay/card/card.h"
#include "cardplay/model/card_config_type.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/red_rain/rain_waves.h"
#include "core/managers.h"
#include "support/level_test.h"

using testing::ElementsAre;

namespace {

class RedRain : public LevelTest {
protected:
    /// A rain of `rain`, after a straight that clears the desk.
    void EnterRain() {
        rules.startLink = 3;
        LayOut({5}, 1);
        Start("5h 6 7 8 9", "4");
        PlayCards("5h 6 7 8 9");
        WaitForPage("GameRedRainView");
    }
    /// Taps the first falling card that is well in sight.
    bool CatchOne() {
        for (engine::Node* card : game->At("GameRedRainView/AdaptScreen/LaunchCard").Children()) {
            // Passes over cards that are still too high up or that a tap would not reach.
            if (card->Position().y > 300 || !Driver::CanTap(*card)) continue;
            game->Tap(*card);
            return true;
        }
        return false;
    }
};

}  // namespace

TEST(RainWaves, GiveEachCardALaneAndAFaceOfItsOwn) {
    engine::Random random(1);
    const RainWaves waves({.randomPos = "3,6", .moveTime = "2.5", .posNum = "60"});
    std::set<std::size_t> sizes;
    for (int i = 0; i < 100; ++i) {
        const auto wave = waves.Next(random);
        std::set<float> lanes;
        std::set<int> faces;
        for (const RainDrop& drop : wave) {
            lanes.insert(drop.x);
            faces.insert(drop.colorNum);
        }
        EXPECT_EQ(lanes.size(), wave.size());
        EXPECT_EQ(faces.size(), wave.size());
        // A set is sorted, so its ends are the outermost lanes, whatever order the cards fall in.
        // The wave must span the full width from -800 to 800, with a little slack for rounding on
        // the right.
        EXPECT_EQ(*lanes.begin(), -800);
        EXPECT_NEAR(*lanes.rbegin(), 800, 0.2);
        sizes.insert(wave.size());
    }
    EXPECT_THAT(sizes, ElementsAre(3, 4, 5)) << "the last lane bound is never drawn";
}

TEST_F(RedRain, LinesUpWhatIsCaughtAndPaysForEachCard) {
    rain = {kLevel, static_cast<int>(CardConfigType::shunzi), 0.5f, "8", 6, "3", "5"};
    EnterRain();
    const int goldBefore = Gold();

    // A reference, so the condition below sees the hand grow. It catches at most one card per
    // check and thus stops at exactly 26.
    const auto& hand = CardMgr().GetAllCardsByRedHandCard();
    ASSERT_TRUE(game->RunUntil([&] {
        CatchOne();
        return hand.size() == 26;
    }));
    game->Run(1.6);
    const auto x = [&](int index) { return hand[index]->rect->Position().x - hand[0]->rect->Position().x; };
    // The slots are 46 apart and end with the 25th, so the 26th card lies on the same spot as the
    // one before it.
    EXPECT_THAT((std::array{x(1), x(24), x(25)}), ElementsAre(46, 46 * 24, 46 * 24));
    EXPECT_TRUE(game->Find("GameRedRainView/AdaptScreen/HandCount/two"));

    WaitForPage("GameResultView");
    // A card pays 100, and 50 more for each one caught before it: 2600 + 50 × 325 = 18850.
    EXPECT_EQ(Gold() - goldBefore, 26 * 100 + 50 * (25 * 26 / 2));
}

TEST_F(RedRain, ACardCaughtAsThePayoutBeginsStillTakesItsSlot) {
    rain = {kLevel, static_cast<int>(CardConfigType::shunzi), 0.5f, "8", 2, "12", "3"};
    EnterRain();
    // The rain lasts 2 seconds, so the payout is due at 5. The catch at 4.2 is still in flight
    // then, and the 1.5 seconds after it run past that moment.
    game->Run(2 + 2.2);  // The payout comes 3 s after the end, while the card is on its way.
    ASSERT_TRUE(CatchOne());
    const engine::Handle<Card> card = CardMgr().GetAllCardsByRedHandCard().back();
    game->Run(1.5);
    EXPECT_EQ(card->rect->Parent(), &game->At("GameRedRainView/AdaptScreen/HandCardArea/addHandCard"));
    EXPECT_EQ(card->rect->Position(), card->CardData->CardPos + engine::Vec2(0, 80)) << "it rises from its slot";
}
