/*
 * Sorts five played faces into a kind of hand. The tests compare neighbours in play order and
 * never sort, so the same cards in another order can be another kind or none. KindOfHand asks them
 * from best to worst and takes the first that holds.
 */
#include "cardplay/round/poker_hands.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <set>

#include "cardplay/model/card_face.h"

namespace {

bool IsFive(std::span<const int> faces) {
    return faces.size() == kPokerHandSize;
}

/// Whether `holds(earlier, later)` for every two faces that follow each other.
bool EveryPair(std::span<const int> faces, auto holds) {
    // Searches for the first pair that breaks the rule. Fewer than two faces have no pair and
    // pass, so callers check the size themselves.
    return std::ranges::adjacent_find(faces, [&](int a, int b) { return !holds(a, b); }) == faces.end();
}

bool IsFlush(std::span<const int> faces) {
    return IsFive(faces) && EveryPair(faces, [](int a, int b) { return SuitOf(a) == SuitOf(b); });
}

int RankStep(int from, int to) {
    // Signed and without wrapping: Jack to Queen is 1, Queen to Jack is -1, and King to Ace is a
    // large step down.
    return RankOf(to) - RankOf(from);
}

}  // namespace

bool IsRoyalFlush(std::span<const int> faces) {
    constexpr std::array kRanks{10, 11, 12, kKing, kAce};
    std::vector<int> ranks(faces.size());
    std::ranges::transform(faces, ranks.begin(), RankOf);
    return IsFlush(faces) && (std::ranges::equal(ranks, kRanks) ||
                              std::equal(ranks.begin(), ranks.end(), kRanks.rbegin(), kRanks.rend()));
}

bool IsStraightFlush(std::span<const int> faces) {
    // Also makes sure that there are five faces before the first two are read.
    if (!IsFlush(faces)) return false;
    const int step = RankStep(faces[0], faces[1]);
    return std::abs(step) == 1 && EveryPair(faces, [&](int a, int b) { return RankStep(a, b) == step; });
}

bool IsStraight(std::span<const int> faces) {
    constexpr int kAceToKing = kKing - kAce;
    if (!IsFive(faces)) return false;
    const int first = RankStep(faces[0], faces[1]);
    // A K Q J 10 starts with the step from Ace to King, which is read as going down by one; the
    // other four must then fall by one.
    const int step = first == kAceToKing ? -1 : first;
    return std::abs(step) == 1 && EveryPair(faces.subspan(1), [&](int a, int b) {
               // The second choice lets J Q K A 2 pass from King to Ace on the way up. K A 2 3 4
               // has failed already, as its first step is not 1 or -1.
               return RankStep(a, b) == step || RankStep(a, b) == -kAceToKing;
           });
}

bool IsFullHouse(std::span<const int> faces) {
    std::set<int> ranks;
    for (int face : faces) ranks.insert(RankOf(face));
    return IsFive(faces) && ranks.size() == 2;
}

bool IsRun(std::span<const int> faces) {
    return IsFive(faces) && EveryPair(faces, AreNeighbours);
}

CardConfigType KindOfHand(std::span<const int> faces) {
    // The order matters, since a hand can pass more than one test: 7 8 7 8 7 has two ranks and is
    // also a run, and counts as the full house.
    if (IsRoyalFlush(faces)) return CardConfigType::huangjia;
    if (IsStraightFlush(faces)) return CardConfigType::tonghua;
    if (IsStraight(faces)) return CardConfigType::shunzi;
    if (IsFullHouse(faces)) return CardConfigType::hulu;
    if (IsRun(faces)) return CardConfigType::lianpai;
    return CardConfigType::none;
}
