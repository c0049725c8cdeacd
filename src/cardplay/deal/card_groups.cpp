/*
 * Builds the faces of one card group. `BuildGroup` settles the size through `BuiltSize`, then
 * hands over to the builder for the group's kind. Some builders take suits out of the caller's
 * pool and so depend on the groups built before; the others draw their suits without it.
 */
#include "cardplay/deal/card_groups.h"

#include <algorithm>
#include <stdexcept>

#include "cardplay/deal/random_pick.h"

using engine::Random;

namespace {

using Faces = std::vector<int>;

bool DrawUpwards(Random& random) {
    return random.Range(0, 2) == 1;
}

int NextRank(int rank, bool upwards) {
    return upwards ? RankAbove(rank) : RankBelow(rank);
}

/// The suits in which `rank` is missing from `faces`.
std::vector<int> FreeSuits(int rank, std::span<const int> faces) {
    std::vector<int> suits;
    for (int suit = 1; suit <= kSuitCount; ++suit) {
        if (std::ranges::count(faces, FaceOf(suit, rank)) == 0) suits.push_back(suit);
    }
    return suits;
}

/// Takes a face of this rank out of the pool and gives its suit.
int GetCardInPairColor(int rank, Faces& pool, Random& random) {
    const auto hasRank = [rank](int face) { return RankOf(face) == rank; };
    // Only the missing rank is refilled, one face per suit, so the candidates below are never
    // empty, and after a refill four draws of the rank give four different suits.
    if (std::ranges::none_of(pool, hasRank)) {
        for (int suit = 1; suit <= kSuitCount; ++suit) pool.push_back(FaceOf(suit, rank));
    }
    Faces candidates;
    std::ranges::copy_if(pool, std::back_inserter(candidates), hasRank);
    const int face = RandomElement(candidates, random);
    pool.erase(std::ranges::find(pool, face));
    return SuitOf(face);
}

Faces CreateHuangJiaCardS(int count, Faces& pool, Random& random) {
    std::array ranks{10, 11, 12, kKing, kAce};
    if (!DrawUpwards(random)) std::ranges::reverse(ranks);
    Faces faces;
    while (std::ssize(faces) < count) {
        // Only the face of the first rank leaves the pool; the other four ranks take over its
        // suit. `BuiltSize` has made `count` a multiple of five, so the last flush ends exactly on
        // it.
        const int suit = GetCardInPairColor(ranks.front(), pool, random);
        for (int rank : ranks) faces.push_back(FaceOf(suit, rank));
    }
    return faces;
}

Faces CreateTongHuaCards(int count, int rank, Random& random) {
    // One suit serves the whole group: ten cards are ten successive ranks of that suit.
    const int suit = RandomSuit(random);
    const bool upwards = DrawUpwards(random);
    Faces faces;
    for (; std::ssize(faces) < count; rank = NextRank(rank, upwards)) faces.push_back(FaceOf(suit, rank));
    return faces;
}

Faces CreateShunZiCards(int count, int rank, Faces& pool, Random& random) {
    const bool upwards = DrawUpwards(random);
    const int fromPool = count < kPokerHandSize ? count : count - 1;
    Faces faces;
    for (; std::ssize(faces) < fromPool; rank = NextRank(rank, upwards)) {
        faces.push_back(FaceOf(GetCardInPairColor(rank, pool, random), rank));
    }
    if (fromPool < count) {
        // The last card changes suit, or the straight could be a flush.
        const Faces sameSuit{FaceOf(SuitOf(faces.back()), rank)};
        faces.push_back(FaceOf(RandomElement(FreeSuits(rank, sameSuit), random), rank));
    }
    return faces;
}

Faces CreateHuLuCards(int count, int rank, Random& random) {
    Faces faces;
    // The direction flips after each card. From 7 upwards this gives 7, 8, 7, 8, 7: three of one
    // rank and two of the other.
    for (bool upwards = DrawUpwards(random); std::ssize(faces) < count; upwards = !upwards) {
        // The two ranks take turns, so both have used up their suits after every eight cards.
        const auto sinceFreshSuits = std::span(faces).last(faces.size() % (2 * kSuitCount));
        // With 11 faces laid, only the last 3 are looked at. At most 3 faces of this rank can be
        // among those looked at, so a suit is always free.
        faces.push_back(FaceOf(RandomElement(FreeSuits(rank, sinceFreshSuits), random), rank));
        rank = NextRank(rank, upwards);
    }
    return faces;
}

Faces CreateLianPaiCards(int count, int rank, Faces& pool, Random& random) {
    Faces faces;
    while (std::ssize(faces) < count) {
        int suit = GetCardInPairColor(rank, pool, random);
        // The direction is drawn anew for each card, so the run may turn back on itself, as in 5,
        // 6, 5, 4.
        const bool upwards = DrawUpwards(random);
        const std::vector<int> free = FreeSuits(rank, faces);
        const bool isRepeatedRank = free.size() < kSuitCount;
        // A rank that comes back gets a suit it has not had in this group. Once all four are used,
        // the suit from the pool stands.
        if (isRepeatedRank && !free.empty()) suit = RandomElement(free, random);
        faces.push_back(FaceOf(suit, rank));
        rank = NextRank(rank, upwards);
    }
    return faces;
}

}  // namespace

int BuiltSize(const GroupConfig& group) {
    const int count = std::max(group.cardNum, 0);
    // A flush group of 12 cards is cut to 10 and one of 4 to none; a negative number counts as 0.
    const bool isFlush = group.cardType == CardConfigType::huangjia || group.cardType == CardConfigType::tonghua;
    return isFlush ? count - count % kPokerHandSize : count;
}

Faces BuildGroup(const GroupConfig& group, std::span<const int> startRanks, Faces& pool, Random& random) {
    const int count = BuiltSize(group);
    // Royal flushes leave before `startRanks` is read, so they may come with an empty span.
    if (group.cardType == CardConfigType::huangjia) return CreateHuangJiaCardS(count, pool, random);

    const int rank = RandomElement(startRanks, random);
    switch (group.cardType) {
        case CardConfigType::tonghua: return CreateTongHuaCards(count, rank, random);
        case CardConfigType::shunzi: return CreateShunZiCards(count, rank, pool, random);
        case CardConfigType::hulu: return CreateHuLuCards(count, rank, random);
        case CardConfigType::lianpai: return CreateLianPaiCards(count, rank, pool, random);
        default: throw std::invalid_argument("a card group is of no known kind");
    }
}
