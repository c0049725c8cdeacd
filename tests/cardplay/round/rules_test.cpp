/*
 * Checks the rules that need no running game: which card fits on another, what kind of hand five
 * cards make, and how payouts and prices grow. Rows are filled in by hand with just the fields a
 * formula reads, so each expected value can be worked out from the numbers beside it.
 */
#include <gtest/gtest.h>

#include "cardplay/round/card_rules.h"
#include "cardplay/round/payouts.h"
#include "cardplay/round/poker_hands.h"
#include "data/tables/level_rows.h"
#include "support/faces.h"

TEST(PlayRule, TakesNeighboursRoundTheCornerAndOneWildCard) {
    // An ace is a neighbour of the king as well as of the two, but a 2 does not reach past it to
    // the king. Suits play no part.
    const auto card = [](std::string_view face) { return CardBaseData{.ColorNum = Faces(face)[0]}; };
    const CardBaseData wild{.Universal = true};
    EXPECT_TRUE(CanPlayOn(card("Ah"), card("Ks")));
    EXPECT_TRUE(CanPlayOn(card("Kh"), card("As")));
    EXPECT_TRUE(CanPlayOn(card("6d"), card("7s")));
    EXPECT_FALSE(CanPlayOn(card("7d"), card("7s")));
    EXPECT_FALSE(CanPlayOn(card("2s"), card("Ks")));
    EXPECT_TRUE(CanPlayOn(wild, card("7")));
    EXPECT_TRUE(CanPlayOn(card("7"), wild));
    EXPECT_FALSE(CanPlayOn(wild, wild));
}

TEST(PokerHands, TakeTheFirstKindThatMatches) {
    using enum CardConfigType;
    // The kinds overlap, so their order decides. 5 6 5 6 5 moves by neighbours just as 5 6 7 6 5
    // does, yet counts as hulu because of its two ranks. A gap, or fewer than five cards, gives
    // none.
    const std::pair<std::string_view, CardConfigType> cases[] = {
        {"Ts Js Qs Ks As", huangjia}, {"Ad Kd Qd Jd Td", huangjia},
        {"Ts Js Qs Ks Ah", shunzi},   {"9c Tc Jc Qc Kc", tonghua},
        {"5h 4h 3h 2h Ah", tonghua},  {"Jc Qc Kc Ac 2c", shunzi},
        {"Ah K Q J T", shunzi},       {"Kh A 2 3 4", lianpai},
        {"2h A K Q J", lianpai},      {"5h 6s 5d 6c 5s", hulu},
        {"5h 5s 5d 5c 9s", hulu},     {"5 6 7 6 5", lianpai},
        {"3 4 9 T J", none},          {"3 4 5 6", none}};
    for (const auto& [cards, kind] : cases) EXPECT_EQ(KindOfHand(Faces(cards)), kind) << cards;
}

TEST(Payouts, GrowWithTheLinkAndThePlaceInTheStock) {
    HeldraGameConfig rules{.baseScore = 100, .addOff = 0.5f, .handReGold = 100, .handReGoldOff = 0.5f};
    rules.perLinkCard = 10;
    rules.linkCardOff = 0.1f;
    // Link 1 pays 10 * (1 + 0.1) = 11 and link 12 pays 10 * (1 + 1.2) = 22. The score at link 3 is
    // 100 * (1 + 0.5 * 3) = 250, and three stock cards give 100 + 150 + 200.
    EXPECT_EQ(DeskPlayGold(rules, 1), 11);
    EXPECT_EQ(DeskPlayGold(rules, 12), 22);
    EXPECT_EQ(DeskPlayScore(rules, 3), 250);
    EXPECT_EQ(StockBonus(rules, 3), 450);

    rules.handReGold = 2'000'000'000;
    // The second card alone would be worth 3,000,000,000, more than an int holds, so the sum stops
    // at the largest int.
    EXPECT_EQ(StockBonus(rules, 3), std::numeric_limits<int>::max());
}

TEST(Prices, RiseWithUse) {
    EXPECT_EQ(PriceOfUse("100,200,300", 0), 100);
    // Past the end of the list the last price goes on.
    EXPECT_EQ(PriceOfUse("100,200,300", 7), 300);
    // Two earlier refills add 2 * 100 to the 200. With the flag off the price stays flat.
    EXPECT_EQ(AddFivePrice({.addFiveGold = 200, .addFiveIsGains = "TRUE", .addFiveGains = 100}, 2), 400);
    EXPECT_EQ(AddFivePrice({.addFiveGold = 200, .addFiveIsGains = "false", .addFiveGains = 100}, 2), 200);
}
