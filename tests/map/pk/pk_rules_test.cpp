/*
 * Tests the rules of the betting game without a page: which card may follow a bet, how often a
 * roll wins, and how amounts, the pool and the robots are worked out. The random source starts
 * from a fixed seed, so a run repeats the same draws. Sets of results are collected over many
 * draws, which shows both that nothing wrong comes up and that nothing possible is left out.
 * Several cases sit at the edge of int, where sums must stop and not wrap round.
 */
#include "map/pk/pk_rules.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "cardplay/model/card_face.h"
#include "data/tables/cell_text.h"
#include "engine/core/random.h"
#include "map/pk/pk_standings.h"

using namespace testing;

TEST(PkRules, TheNextCardIsAnyThatAgreesWithTheOutcome) {
    using enum pk::Bet;
    const std::set<int> anySuit{1, 2, 3, 4};
    // The ranks from `from` to `to`, with `more` added: ranks(8, 13, {1}) is 8 to 13 and the ace.
    const auto ranks = [](int from, int to, std::set<int> more = {}) {
        while (from <= to) more.insert(from++);
        return more;
    };
    // The ace stands above the king, yet a 2 beats it: on a king `big` wins with the ace, on an
    // ace with the 2. A card of the same rank wins neither `big` nor `small`.
    const struct {
        pk::Bet bet;
        int shown;
        std::set<int> suits, ranks;
    } winners[] = {{blackPeach, 7, {1}, ranks(1, 13)},
                   {redPeach, 7, {2}, ranks(1, 13)},
                   {grass, 7, {3}, ranks(1, 13)},
                   {piece, 7, {4}, ranks(1, 13)},
                   {black, 7, {1, 3}, ranks(1, 13)},
                   {red, 7, {2, 4}, ranks(1, 13)},
                   {character, 7, anySuit, ranks(11, 13)},
                   {number, 7, anySuit, ranks(1, 10)},
                   {tie, 7, anySuit, {7}},
                   {big, 7, anySuit, ranks(8, 13, {1})},
                   {small, 7, anySuit, ranks(2, 6)},
                   {big, kKing, anySuit, {1}},
                   {small, kKing, anySuit, ranks(2, 12)},
                   {big, kAce, anySuit, {2}},
                   {small, kAce, anySuit, ranks(3, 13)},
                   {big, 2, anySuit, ranks(3, 13)},
                   {small, 2, anySuit, {1}}};
    engine::Random random(1);
    for (const auto& winner : winners) {
        for (const bool isWin : {true, false}) {
            std::set<int> expected, drawn;
            for (int suit : anySuit) {
                for (int rank : ranks(1, 13)) {
                    // Goes through all 52 faces and keeps those whose result matches `isWin`, so
                    // one row describes both the winning and the losing cards.
                    if ((winner.suits.contains(suit) && winner.ranks.contains(rank)) != isWin) continue;
                    expected.insert(FaceOf(suit, rank));
                }
            }
            // The largest set has 48 cards, for instance the losers of `tie`, so 800 draws give
            // each about 16 chances on average.
            for (int i = 0; i < 800; ++i) drawn.insert(pk::DrawNextCard(random, winner.bet, winner.shown, isWin));
            EXPECT_EQ(drawn, expected) << "bet " << static_cast<int>(winner.bet) << " on " << winner.shown;
        }
    }
}

TEST(PkRules, TheRollWinsItsPercentage) {
    engine::Random random(1);
    const auto wins = [&](float percent) {
        int count = 0;
        for (int i = 0; i < 100000; ++i) count += pk::RollWin(random, percent);
        return count;
    };
    EXPECT_EQ(wins(0), 0);
    // 45.5 percent of 100000 is 45500, and the margin allows for chance. At 0 and 100 percent
    // there is none, so those counts are exact.
    EXPECT_NEAR(wins(45.5f), 45500, 400);
    EXPECT_EQ(wins(100), 100000);
}

TEST(PkRules, AmountsTruncateAndSaturate) {
    // 777 * 4.33 is 3364.41, and the fraction is dropped. Likewise half of 2,000,000,001 loses its
    // last half, while 1.5 billion times 2 stops at INT_MAX.
    EXPECT_EQ(pk::Pot(777, 4.33f), 3364);
    EXPECT_EQ(pk::Pot(INT_MAX, 1.3f), INT_MAX);
    EXPECT_EQ(pk::Stake(1'500'000'000, 2), INT_MAX);
    EXPECT_EQ(pk::Jackpot(2'000'000'001, 50), 1'000'000'000);
    EXPECT_EQ(pk::Jackpot(INT_MAX, 200), INT_MAX);
}

TEST(PkStandings, ThePoolStepsWithinItsBounds) {
    // A step is a share of the pool: 1001 * 0.5 * 3 percent is 15.015, cut to 15, so it goes up to
    // 1016 or down to 986. Then the bounds apply: 505 less 3 percent would fall below 500 and is
    // held there, and 2 billion plus half of itself stops at INT_MAX.
    const std::tuple<const char*, int, int> steps[] = {{"1,2*1*0.5,0.5*3*100*3,3|0*2000*500", 1001, 1016},
                                                       {"1,2*1*0.5,0.5*3*-1|7*3,3|0*2000*500", 1001, 986},
                                                       {"1,2*1*1,1*3*100*3,3|0*2000*500", 9000, 2000},
                                                       {"1,2*1*1,1*3*-1*3,3|0*2000*500", 505, 500},
                                                       {"1,2*1*1,1*3*100*50,50|0*2147483647*0", 2'000'000'000, INT_MAX},
                                                       {"1,2*1*1,1*3*-1*50,50|0*2147483647*0", 1 << 30, 1 << 29}};
    engine::Random random(1);
    for (const auto& [settings, pool, next] : steps) {
        EXPECT_EQ(pk::DriftPool(random, pk::JackpotSettings(settings), pool), next) << settings;
    }
    // The part after the bar is missing from this text, which must be refused and not read as
    // something else.
    EXPECT_THROW(pk::JackpotSettings("1,2*1*1,1*3*100*3,3*2000*500"), cell::FormatError);
}

TEST(PkStandings, RobotsHaveTenthsOfTheBaseByTheirTier) {
    engine::Random random(1);
    const auto name = [](int id) { return std::to_string(id); };
    std::map<pk::RobateType, std::set<int>> gold;
    const auto robots = pk::MakeRobots(random, "S:100|B:0|D:100", 12345, name);
    for (const pk::RobateData& robot : robots) gold[robot.CurRobateType].insert(robot.RobateGold);
    // The tier B has a count of 0 and so does not appear.
    EXPECT_THAT(gold, SizeIs(2));
    // Six amounts from 25 to 30 tenths of 12345: the lowest is 30862.5, rounded to 30863, and the
    // highest 37035. The D robots get 2 to 8 tenths, which makes seven.
    EXPECT_THAT(gold[pk::RobateType::SRobate], AllOf(SizeIs(6), Contains(30863), Contains(37035)));
    EXPECT_THAT(gold[pk::RobateType::DRobate], AllOf(SizeIs(7), Contains(2469), Contains(9876)));
    // The names are the ids as text, counted from 1 across the tiers, so the last of 100 + 100
    // robots is 200.
    EXPECT_EQ(robots.back().RobateName, "200");
    EXPECT_EQ(pk::MakeRobots(random, "S:1", INT_MAX, name).front().RobateGold, INT_MAX);
}
