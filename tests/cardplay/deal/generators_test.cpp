/*
 * Checks the parts that deal a level, without starting the game: the desk and stock readers, the
 * card library, the stock's choice of ranks and the bomb's layer. Random parts are run over many
 * seeds or draws and tested for rules that hold whatever comes up, while the plain calculations
 * are compared with tables of expected results.
 */
#include <set>

#include <gmock/gmock.h>

#include "cardplay/deal/bomb_odds.h"
#include "cardplay/deal/desk_layout.h"
#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/deal/stock_generator.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/round/poker_hands.h"
#include "data/tables/cell_text.h"
#include "data/tables/level_rows.h"

using testing::ElementsAre;

namespace {

// Reads the row before creating the library, because CreateCardLib gets nothing but the generator.
// The same row and seed give the same library, so a failing seed can be run again.
void Build(GameCardLibManager& library, const HeldraCardLibConfig& row, int seed) {
    engine::Random random(seed);
    library.ReadConfig(row);
    library.CreateCardLib(random);
}

// Collects which ranks `draw` can give for the open ones, not how often. 300 draws are plenty for
// sets of a few ranks, and the fixed seed repeats the same draws on each run.
std::set<int> RanksDrawn(auto draw, const std::vector<int>& open) {
    engine::Random random(1);
    std::set<int> ranks;
    for (int i = 0; i < 300; ++i) ranks.insert(RankOf(draw(open, random)));
    return ranks;
}

}  // namespace

TEST(DeskLayout, ReadsALayerAndRefusesMissingEntries) {
    HeldraMapData row;
    row.layer(2) = "4,7";
    // Three positions for two cards: the surplus one is ignored, whereas too few entries are
    // refused below.
    row.pos(2) = "12.5,-40|0,0|9,9";
    row.rota(2) = "-15,0";
    row.fmask(2) = "null";
    // A 0 in a mask names no card, so "3,0,5" leaves 3 and 5 and the second card's "0" leaves an
    // empty list.
    row.mask(2) = "3,0,5|0";
    const auto cards = ReadDeskLayer(row, 2);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(std::tuple(cards[0].Index, cards[0].LayerIndex, cards[0].CardAngle), std::tuple(4, 2, -15.f));
    EXPECT_EQ(cards[0].CardSourcePos, glm::vec2(12.5f, -40));
    EXPECT_THAT(cards[0].bottomCardList, ElementsAre(3, 5));
    EXPECT_TRUE(cards[0].topCardList.empty() && cards[1].bottomCardList.empty());

    for (auto column : {&HeldraMapData::pos, &HeldraMapData::rota, &HeldraMapData::mask, &HeldraMapData::fmask}) {
        // A fresh copy for each column, so that a single column is short at a time: one entry
        // where the layer has two cards.
        HeldraMapData broken = row;
        (broken.*column)(2) = "1";
        EXPECT_THROW(ReadDeskLayer(broken, 2), cell::FormatError);
    }
}

TEST(DeskLayout, ARepeatedStockIndexKeepsItsFirstPlace) {
    GameCardManager cards;
    for (const CardBaseData& card : ReadStock("7,3,7", "1,0|2,0|3,0")) cards.AddSourceCardDataToHand(card.Index, card);
    const auto& stock = cards.GetAllHandSourceCardDatas();
    ASSERT_EQ(stock.size(), 2u);
    // Card 7 keeps its place at the front, but its position comes from the later entry: x is 3,
    // not 1.
    EXPECT_EQ(std::pair(stock[0]->Index, stock[0]->CardPos.x), std::pair(7, 3.f));
}

TEST(CardLibrary, GroupsFormTheirHandsAndContinueExceptAtBreaks) {
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        GameCardLibManager library;
        // Four groups make five slots, since a last run fills up the cards that the groups leave
        // over.
        Build(library, {.totalNum = 33, .interNum = 2, .groupNum = 4, .cardInfo = "1,7|2,5|3,5|4,8"}, seed);
        ASSERT_EQ(library.endGroupCards.size(), 5u);
        EXPECT_EQ(std::ranges::count(library.inter, true), 2);

        std::size_t total = 0;
        for (const auto& [slot, group] : library.endGroupCards) {
            total += group.cards.size();
            const auto five = std::span(group.cards).first(5);
            const bool isFlush = std::ranges::all_of(five, [&](int face) { return SuitOf(face) == SuitOf(five[0]); });
            // This holds for the full house as well, so a run here may go back to a rank that it
            // has had, as in 5 6 5 6 5.
            EXPECT_TRUE(IsRun(five));
            switch (group.cardType) {
                // A royal flush stands just where `inter` marks a break, as its ranks are fixed
                // and cannot follow on from the group before.
                case CardConfigType::huangjia: EXPECT_TRUE(IsRoyalFlush(five) && library.inter[slot]); break;
                case CardConfigType::tonghua: EXPECT_TRUE(isFlush); break;
                case CardConfigType::shunzi: EXPECT_FALSE(isFlush); break;
                case CardConfigType::hulu:
                    EXPECT_TRUE(IsFullHouse(five));
                    // The full house's group has 8 cards, and no face may come twice among them.
                    EXPECT_EQ(std::set(group.cards.begin(), group.cards.end()).size(), 8u);
                    break;
                default: break;
            }
            if (slot == 0) continue;
            // The two flags must differ: without a break the last card before the slot and its
            // first card are neighbours, and with a break they are not. The first slot has nothing
            // before it and is skipped above.
            EXPECT_NE(AreNeighbours(library.endGroupCards[slot - 1].cards.back(), five[0]), library.inter[slot]);
        }
        // The royal flush asks for 7 cards and gets 5, so the library has 33 - 2 = 31.
        EXPECT_EQ(total, 31u) << "a royal flush comes in whole fives";
    }
}

TEST(CardLibrary, ARowThatCouldFailOnSomeDrawIsRefused) {
    const HeldraCardLibConfig rows[] = {{0, 5, 0, 1, "6,5"},       // no such kind
                                        {0, 10, 0, 3, "3,5|4,5"},  // more slots than groups
                                        {0, 10, 4, 2, "3,5|4,5"},  // the breaks add a slot
                                        {0, 9, 0, 2, "2,4|4,5"},   // a flush without cards
                                        {0, 10, 1, 2, "1,5|1,5"},  // both royal flushes may want the first slot
                                        {0, 5, 0, 1, "3"}};
    for (const HeldraCardLibConfig& row : rows) {
        GameCardLibManager library;
        EXPECT_THROW(Build(library, row, 0), std::runtime_error) << row.cardInfo;
    }
}

TEST(CardLibrary, AGroupWithoutCardsIsFineWhereNoSlotCanFollowIt) {
    // Each row comes with its expected number of slots. In the second, the royal flush takes the
    // first slot, as there are no breaks, so the flush without cards comes last and nothing has to
    // continue from it.
    const std::pair<HeldraCardLibConfig, std::size_t> cases[] = {
        {{0, 4, 0, 1, "2,4"}, 1}, {{0, 9, 0, 2, "2,4|1,5"}, 2}, {{0, 0, 0, 0, "5,0"}, 0}};
    for (const auto& [row, slots] : cases) {
        GameCardLibManager library;
        Build(library, row, 0);
        EXPECT_EQ(library.endGroupCards.size(), slots) << row.cardInfo;
    }
}

TEST(StockGenerator, FindsTheEndsOfTheLongestRun) {
    using Ranks = std::vector<int>;
    // The answer lists the rank above and the rank below one end of the run, then the same for the
    // other end. For 5, 3, 4 the ends are 3 and 5, which gives 4, 2 and 6, 4. A lone 7 is both
    // ends, so its pair comes twice.
    const std::pair<Ranks, Ranks> cases[] = {{{}, {1}},
                                             {{7}, {8, 6, 8, 6}},
                                             {{5, 3, 4}, {4, 2, 6, 4}},
                                             {{3, 7}, {4, 2, 4, 2}},
                                             {{3, 4}, {4, 2, 4, 2}},
                                             {{2, 3, 9}, {3, 1, 10, 8}},
                                             {{2, 6, 6, 7, 7}, {7, 5, 8, 6}},
                                             {{1, 2, 12, 13}, {3, 1, 1, 12}}};
    for (const auto& [open, ranks] : cases)
        EXPECT_EQ(RanksBesideLongestRun(open), ranks) << testing::PrintToString(open);
}

TEST(StockGenerator, AClassWithoutRanksFallsBackOnTheOneBefore) {
    // The run chosen for 3 and 7 is the 3, so the other openers are the neighbours of 7. A lone 13
    // has no others, and the draw falls back on the ranks beside it: 12 and, round the corner, 1.
    EXPECT_THAT(RanksDrawn(DrawOtherOpener, {3, 7}), ElementsAre(6, 8));
    EXPECT_THAT(RanksDrawn(DrawOtherOpener, {13}), ElementsAre(1, 12));
    // A blank lies beside no open rank. The neighbours of 1, 4, 5, 8 and 9 are 2 to 10 and 13,
    // which leaves 1, 11 and 12.
    EXPECT_THAT(RanksDrawn(DrawBlank, {1, 4, 5, 8, 9}), ElementsAre(1, 11, 12));
    // The neighbours of these cover all 13 ranks, so there is no blank left to draw.
    const std::vector kEverywhere{1, 2, 5, 6, 9, 10, 13};
    EXPECT_EQ(RanksDrawn(DrawBlank, kEverywhere), RanksDrawn(DrawOtherOpener, kEverywhere));
}

TEST(StockGenerator, WeightsDriftUntilTheBlanksAreUsedUp) {
    int s1 = 20, s2 = 98, s3 = 60;
    for (int draw = 0; draw < 8; ++draw) DriftWeights(s1, s2, s3, 5);
    // s1 has gained 25, not the 40 of eight steps of 5: the drift ends when s3 reaches 0. s2 stops
    // at 100.
    EXPECT_EQ(std::tuple(s1, s2, s3), std::tuple(45, 100, 0));
}

TEST(BombOdds, PickTheLayerByRunningPercent) {
    // The shares add up to 60 and then 90. A roll of 60 still belongs to the first, 61 goes to the
    // second, and 91 lies past both and gives layer 1.
    EXPECT_EQ(BombLayer("3,60|5,30", 60), 3);
    EXPECT_EQ(BombLayer("3,60|5,30", 61), 5);
    EXPECT_EQ(BombLayer("3,60|5,30", 91), 1);
}
