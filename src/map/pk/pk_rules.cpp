/*
 * Decides rounds and works out the gold of the PK mode. RollWin settles a round from the
 * percentage that WinPercent picks, and DrawNextCard then looks for a card that agrees with the
 * result. A bet limits either the suit or the rank, and the other half is drawn freely. The gold
 * functions widen to 64 bits or clamp before they narrow to int.
 */
#include "map/pk/pk_rules.h"

#include <algorithm>

#include "cardplay/model/card_base_data.h"
#include "data/tables/cell_text.h"
#include "data/tables/feature_rows.h"
#include "data/util/saturating.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

using engine::Random;

namespace pk {
namespace {

constexpr int kHighestNumber = 10;

// Relies on the order of Bet: the values up to red concern the suit, and those from character on
// concern the rank. A new bet must go on the right side.
bool IsOnSuit(Bet bet) {
    return bet <= Bet::red;
}

bool SuitWins(Bet bet, int suit) {
    using enum CardBaseData::CardColorType;
    const auto kind = static_cast<CardBaseData::CardColorType>(suit);
    switch (bet) {
        case Bet::blackPeach: return kind == spades;
        case Bet::redPeach: return kind == hearts;
        case Bet::grass: return kind == clubs;
        case Bet::piece: return kind == diamonds;
        case Bet::black: return kind == spades || kind == clubs;
        default: return kind == hearts || kind == diamonds;
    }
}

bool RankWins(Bet bet, int shownRank, int rank) {
    // The binary search needs the ascending order that GetBigList keeps.
    const bool isBigger = std::ranges::binary_search(GetBigList(shownRank), rank);
    switch (bet) {
        case Bet::character: return rank > kHighestNumber;
        case Bet::number: return rank <= kHighestNumber;
        case Bet::big: return isBigger;
        case Bet::tie: return rank == shownRank;
        default: return !isBigger && rank != shownRank;
    }
}

int Pick(Random& random, const std::vector<int>& choices) {
    // The list must not be empty; at() throws instead of reading past the end.
    return choices.at(random.Range(0, static_cast<int>(choices.size())));
}

/// One of the numbers from 1 to `last` that fit.
int PickWhere(Random& random, int last, auto fits) {
    std::vector<int> choices;
    for (int number = 1; number <= last; ++number) {
        if (fits(number)) choices.push_back(number);
    }
    return Pick(random, choices);
}

int PlayFiltrateColor(Random& random, Bet bet, bool isWin) {
    // A lost bet on black leaves only hearts and diamonds, while a bet on the rank lets each suit
    // through.
    return PickWhere(random, kSuitCount, [&](int suit) { return !IsOnSuit(bet) || SuitWins(bet, suit) == isWin; });
}

int PlayFiltrateValue(Random& random, Bet bet, int shownRank, bool isWin) {
    // A won tie leaves only the shown rank, and a lost one leaves all the others.
    return PickWhere(random, kKing, [&](int rank) { return IsOnSuit(bet) || RankWins(bet, shownRank, rank) == isWin; });
}

}  // namespace

std::vector<int> GetBigList(int rank) {
    if (rank == kAce) return {RankAbove(kAce)};
    std::vector<int> ranks;
    // The 2 is the one rank besides the Ace itself that the Ace does not beat. For 5 the list is
    // the Ace, then 6 up to the King.
    if (rank != RankAbove(kAce)) ranks.push_back(kAce);
    for (int higher = rank + 1; higher <= kKing; ++higher) ranks.push_back(higher);
    return ranks;
}

float Payout(Bet bet, const HeldraKingGuestConfig& odds) {
    switch (bet) {
        case Bet::blackPeach:
        case Bet::redPeach:
        case Bet::grass:
        case Bet::piece: return 4;
        case Bet::black:
        case Bet::red: return 2;
        case Bet::character: return 4.33f;
        case Bet::number: return 1.3f;
        case Bet::big: return odds.bigMul;
        case Bet::tie: return odds.paceMul;
        case Bet::small: return odds.smallMul;
        case Bet::none: break;
    }
    return 0;
}

float WinPercent(const HeldraKingDataConfig& day, float winMul) {
    // Reaching the limit exactly already switches to passPro.
    const std::string& odds = winMul >= day.winMulLimit ? day.passPro : day.noPassPro;
    const std::vector<float> parts = cell::ToFloats(odds, '|');
    if (parts.size() < 2) throw cell::FormatError("PK odds need two parts: " + odds);
    return parts.front();
}

bool RollWin(Random& random, float percent) {
    constexpr int kDraws = 10000;
    // Draws run from 1 to 10000, which gives steps of a hundredth of a percent. 47.5 wins on draws
    // up to 4750, 0 never wins and 100 always does.
    return static_cast<float>(random.Range(1, kDraws + 1)) <= percent * 100;
}

int DrawFirstCard(Random& random, std::string_view startCard) {
    if (startCard != "null") return Pick(random, cell::ToInts(startCard));
    const int suit = random.Range(1, kSuitCount + 1);
    return FaceOf(suit, random.Range(kAce, kKing + 1));
}

int DrawNextCard(Random& random, Bet bet, int shownRank, bool isWin) {
    const int suit = PlayFiltrateColor(random, bet, isWin);
    return FaceOf(suit, PlayFiltrateValue(random, bet, shownRank, isWin));
}

std::vector<int> Multipliers(const HeldraKingDataConfig& day, std::string_view lateList, int roundsPlayed) {
    const std::vector<std::string_view> late = engine::Split(lateList, '|');
    // With a first part of 10, the ninth round still uses mulLimit and the tenth takes the late
    // list.
    return cell::ToInts(roundsPlayed >= cell::ToInt(late.front()) ? late.at(1) : day.mulLimit);
}

int Stake(int base, int multiplier) {
    return SaturateToInt(std::int64_t{base} * multiplier);
}

int Pot(int stake, float payout) {
    return ToGold(payout * static_cast<float>(stake));
}

int Jackpot(int lostGold, int percent) {
    // Divides last to keep precision: 250 at 30 percent gives 75, where dividing first would give
    // 60.
    return SaturateToInt(std::int64_t{lostGold} * percent / 100);
}

int ToGold(float amount) {
    constexpr float kBeyondInt = 1e10f;
    // Converting a float beyond the 64-bit range is undefined, so it is clamped first. The clamp
    // limit lies outside int, so SaturateToInt still sees that the amount is too large.
    return SaturateToInt(static_cast<std::int64_t>(std::clamp(amount, -kBeyondInt, kBeyondInt)));
}

}  // namespace pk
