/*
 * Plays eight rounds for each of twelve seeds and checks two things: an undo restores the position
 * exactly, and the gold at the end adds up. PlayRound loops while the round takes turns and picks
 * either MoveAtRandom, which records the state before its move in history_, or UndoAndCompare,
 * which takes the last record off again. Both keep spent_ up to date, so that the result's total
 * less the prices paid explains the change in gold.
 */
#include <fmt/ranges.h>

#include "cardplay/card/card.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/round/game_logic.h"
#include "cardplay/round/payouts.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/core/random.h"
#include "support/level_test.h"

namespace {

/// Everything but gold that an undo has to bring back. A face that was revealed stays, so hidden ones are left out.
std::string Position() {
    const GameCardManager& cards = CardMgr();
    const auto describe = [](const GameCardManager::Pile& pile) {
        std::vector<std::string> names;
        for (const RoundCard& card : pile) {
            names.push_back(fmt::format("{}.{}={}", card->LayerIndex, card->Index, card->IsBack ? 0 : card->ColorNum));
        }
        return names;
    };
    auto desk = describe(cards.DeskCards());
    // A card that an undo returns may stand elsewhere in the list, so the desk is compared in
    // sorted order. Stock and waste stay as they are, since their order matters to the game.
    std::ranges::sort(desk);
    return fmt::format("desk {} stock {} waste {} link {} {} {} score {} stars {} bonds {} wild {} {} refill {} {}",
                       desk, describe(cards.handList), describe(cards.showHandList), LinkStepName(cards.linkStep),
                       cards.LinkCount, cards.linkCardList, cards.GameScore, cards.StartNum, cards.BondsGold,
                       cards.UniversalNum, PlayMgr().GetPlayerUniversal(), cards.AddFiveNum,
                       PlayMgr().GetPlayerAddFive());
}

/// Plays several rounds on rows that vary with the seed, choosing blindly among the legal moves.
class RandomPlay : public LevelTest, public testing::WithParamInterface<int> {
protected:
    void PlayRound() {
        const int goldAtStart = Gold();
        spent_ = 0;
        history_.clear();
        for (int move = 0; player->WaitForTurn(); ++move) {
            ASSERT_LT(move, 500) << "the round does not end";
            // An undo cannot reach back past the start of bonus time, so older records are useless
            // by then. Moves made during bonus time are not recorded, and recording resumes after
            // it.
            if (PlayMgr().gameLogic->IsBombTime()) history_.clear();
            if (!history_.empty() && Chance(25)) {
                ASSERT_NO_FATAL_FAILURE(UndoAndCompare());
            } else {
                ASSERT_NO_FATAL_FAILURE(MoveAtRandom());
            }
        }
        player->WaitForResult();
        const int total = ResultTotal();
        player->Replay();
        game->Run(1.1);
        EXPECT_EQ(Gold(), goldAtStart + total - spent_);
    }

private:
    // The state ahead of one move and the gold that the move took; an undo has to give back both.
    struct Before {
        std::string position;
        int price;
    };

    // Range leaves out its upper end, so 25 percent is met by the numbers 0 to 24.
    bool Chance(int percent) { return random_.Range(0, 100) < percent; }

    // The player's helpers throw when the thing to tap never answers, so a round with no way on fails here.
    void MoveAtRandom() {
        // Position and prices are read before the move, because the move changes the counts they
        // depend on.
        Before before{Position(), 0};
        const GameCardManager& cards = CardMgr();
        const bool wasBombTime = PlayMgr().gameLogic->IsBombTime();
        const std::vector<RoundCard> playable = LevelPlayer::PlayableCards();
        if (!playable.empty() && Chance(90)) {
            ASSERT_TRUE(player->Play(playable[random_.Range(0, std::ssize(playable))]));
        } else if (!cards.GetCardByShowHandPeek()->Universal && Chance(30)) {
            if (PlayMgr().GetPlayerUniversal() == 0) {
                // PriceOfUse counts from 0 and UniversalNum runs one ahead of it, hence the
                // subtraction.
                before.price = PriceOfUse(rules.universalCostCoin, cards.UniversalNum - 1);
            }
            ASSERT_TRUE(player->PlayWild());
        } else if (!cards.handList.empty()) {
            ASSERT_TRUE(player->Draw());
        } else if (Chance(60)) {
            if (PlayMgr().GetPlayerAddFive() == 0) before.price = AddFivePrice(rules, cards.AddFiveNum);
            ASSERT_TRUE(player->Refill());
        } else {
            // Giving up ends the round, so it returns before a price or a record is added.
            return player->GiveUp();
        }
        spent_ += before.price;
        if (!wasBombTime) history_.push_back(before);
    }

    // Gold is checked by the sum at the end: labels may still be flying now.
    void UndoAndCompare() {
        // The undo's own price stays spent, while the price of the move it takes back is returned
        // below. A wild card for 100 undone for 50 leaves 50 in spent_. The price is read first,
        // as the undo changes FallBackNum.
        if (PlayMgr().GetPlayerBackCard() == 0) spent_ += PriceOfUse(rules.fallBackCostCoin, CardMgr().FallBackNum);
        ASSERT_TRUE(player->Undo());
        ASSERT_EQ(Position(), history_.back().position);
        spent_ -= history_.back().price;
        history_.pop_back();
        game->Run(Chance(50) ? 0.25 : 0);
    }

    engine::Random random_{static_cast<std::uint64_t>(GetParam())};
    std::vector<Before> history_;
    int spent_ = 0;
};

}  // namespace

TEST_P(RandomPlay, UndoRestoresTheTotalIsCreditedAndThereIsAlwaysAWayOn) {
    const int seed = GetParam();
    config.seed = seed;
    // Ample gold, since the checks on wild cards, refills and undos expect every purchase to
    // succeed.
    progress.gold = 1'000'000;
    // Different remainders mix the settings. Seed 5, for example, gets 2 items, a looping link
    // that starts at stage three, the rain, the bomb and a stock of 7.
    progress.items = seed % 3;
    rules.startLink = 1 + seed % 3;
    rules.linkType = 1 + seed % 2;
    rules.linkLoop = seed % 5 == 0 ? "true" : "false";
    rain.bornType = seed % 4 == 1 ? static_cast<int>(CardConfigType::lianpai) : 0;
    bomb.bornProbality = seed % 4 < 2 ? "2,50|3,50" : "0";
    bomb.cardProcess = 0.15f;
    bomb.bombTotalTime = 3;
    LayOut({7, 6, 5}, 2 + seed % 7);
    Start();
    game->SetFrameSeconds(1.f / 30);
    // An ASSERT inside PlayRound returns only from there; this wrapper keeps the next round from
    // starting on a broken one.
    for (int round = 0; round < 8; ++round) ASSERT_NO_FATAL_FAILURE(PlayRound()) << "round " << round;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 12));
